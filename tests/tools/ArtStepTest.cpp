#include "ContentFixture.h"
#include "art/ArtRecord.h"
#include "art/Image.h"

namespace content {
namespace {

class ArtStep : public ContentFixture {
protected:
    ArtRecord BuildSvg(const std::string& attributes, const std::string& body) {
        Put("art/thing.svg", Svg(attributes, body));
        EXPECT_EQ(Errors(), "");
        return ReadArtRecord(ReadFile(Out("art/thing.art")));
    }

    Image ImageOf(const ArtLayer& layer) { return DecodePng(ReadFile(Out(layer.image))); }
};

TEST_F(ArtStep, LayersAreRenderedAloneCroppedAndBled) {
    const ArtRecord record = BuildSvg("viewBox='-100 -100 200 200' data-layers='true' data-density='1'", R"(
        <g id='head' data-z='5'><circle id='ball' r='50' fill='#f80'/></g>
        <g id='hat' display='none' data-parent='head'><use href='#ball' x='20' y='-40'/></g>
        <g id='tip' data-pivot='3 -4'/>)");
    ASSERT_EQ(record.layers.size(), 3u);
    const ArtLayer& hat = record.layers[1];
    EXPECT_TRUE(hat.hidden);
    EXPECT_EQ(hat.parent, "head");
    EXPECT_DOUBLE_EQ(hat.z, 5.2);
    EXPECT_EQ((std::array{hat.rect.left, hat.rect.top, hat.rect.width, hat.rect.height}),
              (std::array{-32.0, -92.0, 104.0, 104.0}));
    EXPECT_EQ(ImageOf(hat).At(52, 52), (Pixel{255, 136, 0, 255}));
    EXPECT_EQ(ImageOf(hat).At(0, 0).a, 0);
    EXPECT_EQ(ImageOf(hat).At(0, 0).r, 255);
    ASSERT_EQ(hat.spans.size(), 8u);
    EXPECT_GT(hat.spans[0][0], 0.1);
    EXPECT_EQ(hat.spans[4], (std::array{0.0, 1.0}));
    EXPECT_EQ(record.layers[2].image, "");
    EXPECT_EQ(record.layers[2].pivot, (std::array{3.0, -4.0}));
}

TEST_F(ArtStep, SolidsAndTilesOffThePixelGridStayOpaqueAndSeamless) {
    const ArtRecord record = BuildSvg("viewBox='-500 -100 1000 200' data-layers='true'", R"(
        <g id='card'><rect x='-33.3' y='-20.7' width='71' height='43' fill='red'/></g>
        <g id='wall' data-tile='101'>
          <rect x='-404.4' y='-50.9' width='808' height='77' fill='red'/>
          <rect x='-303.4' y='-40' width='20' height='50' fill='blue'/>
        </g>)");
    for (const ArtLayer& layer : record.layers) {
        EXPECT_TRUE(layer.opaque) << layer.name;
        EXPECT_TRUE(layer.spans.empty());
    }
    EXPECT_NEAR(record.layers[0].rect.width, 71.0, 0.1);
    const ArtLayer& wall = record.layers[1];
    EXPECT_NEAR(wall.rect.left, -404.4, 0.1);
    EXPECT_NEAR(wall.rect.width, 808.0, 0.1);
    const Image tile = ImageOf(wall);
    ASSERT_EQ(tile.width, 61);
    EXPECT_LT(tile.At(60, 20).b, 10) << "the next repeat leaks in";
}

TEST_F(ArtStep, ALayerTouchedOnItsInkTellsWhereItsHoleIs) {
    const ArtRecord record = BuildSvg("viewBox='-100 -100 200 200' data-layers='true' data-density='1'", R"(
        <g id='ring' data-touch='ink'><circle r='80' fill='none' stroke='red' stroke-width='20'/></g>
        <g id='disc'><circle r='80' fill='red'/></g>)");
    const std::vector<std::string>& rows = record.layers[0].inkMask;
    ASSERT_EQ(rows.size(), size_t(kInkMaskCells));
    const auto inked = [&](int column, int row) {
        const int digit = std::stoi(rows[size_t(row)].substr(size_t(column / 4), 1), nullptr, 16);
        return (digit >> (3 - column % 4) & 1) != 0;
    };
    const int middle = kInkMaskCells / 2;
    EXPECT_FALSE(inked(middle, middle)) << "the hole";
    EXPECT_TRUE(inked(middle, 2)) << "the top of the ring";
    EXPECT_TRUE(inked(2, middle)) << "its left";
    EXPECT_FALSE(inked(2, 2)) << "outside, past a finger's slack";
    EXPECT_TRUE(record.layers[1].inkMask.empty());
}

TEST_F(ArtStep, TexturesKeepTheirSize) {
    const ArtRecord record =
        BuildSvg("width='64' height='32' viewBox='0 0 1 1' data-wrap='repeat'", "<rect width='0.5' height='1'/>");
    const Image image = ImageOf(record.layers.at(0));
    EXPECT_EQ(record.wrap, "repeat");
    ASSERT_EQ(std::pair(image.width, image.height), std::pair(64, 32));
    EXPECT_EQ(InkBox(image, image.Bounds()).Width(), 32);
}

}  // namespace
}  // namespace content
