/*
 * Builds small SVG sources through the content pipeline and checks the art records, images and
 * error texts that come out. BuildSvg writes one source, has it built without errors and reads its
 * record back; ImageOf then decodes the PNG that a layer of it names. The path test goes to Errors
 * directly, as many of its sources are meant to fail.
 */
#include "ContentFixture.h"
#include "art/ArtRecord.h"
#include "art/Image.h"

namespace content {
namespace {

class ArtStep : public ContentFixture {
protected:
    ArtRecord BuildSvg(const std::string& attributes, const std::string& body) {
        Put("art/thing.svg", Svg(attributes, body));
        // Errors() runs the build, so the record can only be read after it.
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
    // The copied circle spans -30 to 70 across and -90 to 10 down; two units of margin on each
    // side make 104 by 104 from -32, -92.
    EXPECT_EQ((std::array{hat.rect.left, hat.rect.top, hat.rect.width, hat.rect.height}),
              (std::array{-32.0, -92.0, 104.0, 104.0}));
    EXPECT_EQ(ImageOf(hat).At(52, 52), (Pixel{255, 136, 0, 255}));
    EXPECT_EQ(ImageOf(hat).At(0, 0).a, 0);
    // Transparent pixels still carry the ink's colour, or smooth sampling would darken the edge.
    EXPECT_EQ(ImageOf(hat).At(0, 0).r, 255);
    ASSERT_EQ(hat.spans.size(), 8u);
    EXPECT_GT(hat.spans[0][0], 0.1);
    // The fifth span crosses the circle's middle and takes the full width, while the first starts
    // over a tenth in.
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
    // One repeat of 101 units takes 61 pixels, so column 60 is its last. The blue bar starts at
    // -303.4, exactly 101 units past the wall's left edge, and would tint that column if it were
    // sampled across.
    EXPECT_LT(tile.At(60, 20).b, 10) << "the next repeat leaks in";
}

TEST_F(ArtStep, ALayerTouchedOnItsInkTellsWhereItsHoleIs) {
    const ArtRecord record = BuildSvg("viewBox='-100 -100 200 200' data-layers='true' data-density='1'", R"(
        <g id='ring' data-touch='ink'><circle r='80' fill='none' stroke='red' stroke-width='20'/></g>
        <g id='disc'><circle r='80' fill='red'/></g>)");
    const std::vector<std::string>& rows = record.layers[0].inkMask;
    ASSERT_EQ(rows.size(), size_t(kInkMaskCells));
    const auto inked = [&](int column, int row) {
        // Each hex digit packs four cells, the leftmost in the highest bit: column 5 is bit 2 of
        // the second digit.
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

// A renderer would draw such a path up to the mistake, and drop the rest without a word.
TEST_F(ArtStep, PathDataThatCannotBeReadFailsByItsLineAndElement) {
    // An empty problem marks data that must pass, such as -1.5.5e1, read as -1.5 and 5, or the
    // arc's 1010, read as flags 1 and 0 and then 10. In the others the quoted rest starts at the
    // first token that does not fit: 2 is no arc flag.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {" \n", ""},
        {"M0 0", ""},
        {"m0,0 10,10z", ""},
        {"M-1.5.5e1-2-3L3 4zm1 1", ""},
        {"M0 0 a5 5 0 1010 10 A 5,5,0,0,1,3,3", ""},
        {"M0 0\nC1 1 2 2 3 3 4 4 5 5 6 6 S1 1 2 2Q1 1 2 2T5 5H1V2h-1v-2Z", ""},
        {"X5 M0 0 L9 9", "cannot be read from \"X5 M0 0 L9 9\""},
        {"L0 0 9 9", "cannot be read from \"L0 0 9 9\""},
        {"M0 0 L9", "stops short"},
        {"M0 0 L9 9,", "stops short"},
        {"M0 0 L,9 9", "cannot be read from \",9 9\""},
        {"M0 0 L9 9 Q1 1", "stops short"},
        {"M0 0 A5 5 0 2 0 9 9", "cannot be read from \"2 0 9 9\""},
        {"M0 0 L1e 5", "cannot be read from \"1e 5\""},
        {"M0 0 Z 5 5", "cannot be read from \"5 5\""},
        {"M0 0 L9 9 ZM0 0 L0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 x", "cannot be read from \"x\""},
    };
    for (const auto& [data, problem] : cases) {
        Put("art/thing.svg",
            Svg("viewBox='-10 -10 20 20'", "<circle r='5'/>\n<g>\n<path id='p' d='" + data + "'/></g>"));
        const std::string errors = Errors();
        if (problem.empty()) {
            EXPECT_EQ(errors, "") << data;
        } else {
            EXPECT_NE(errors.find("art/thing.svg: line 3: the d of <path id=\"p\"> " + problem + "\n"),
                      std::string::npos)
                << data << '\n'
                << errors;
        }
    }

    // A path in defs is checked too, though nothing draws it, and without an id it is named by its
    // tag alone.
    Put("art/thing.svg", Svg("viewBox='-10 -10 20 20'", "<defs><path d='M0 0 L9'/></defs><circle r='5'/>"));
    EXPECT_NE(Errors().find("art/thing.svg: line 1: the d of <path> stops short\n"), std::string::npos);
}

TEST_F(ArtStep, TexturesKeepTheirSize) {
    const ArtRecord record =
        BuildSvg("width='64' height='32' viewBox='0 0 1 1' data-wrap='repeat'", "<rect width='0.5' height='1'/>");
    const Image image = ImageOf(record.layers.at(0));
    EXPECT_EQ(record.wrap, "repeat");
    ASSERT_EQ(std::pair(image.width, image.height), std::pair(64, 32));
    // The unit view box is stretched to 64 by 32, so half of it inks 32 columns; an even scale
    // would ink 16.
    EXPECT_EQ(InkBox(image, image.Bounds()).Width(), 32);
}

}  // namespace
}  // namespace content
