/*
 * Checks copying, blending, resizing and saving of textures with small computed images whose
 * results can be worked out by hand. Most of the blits go onto a plain 100 by 100 ground, and the
 * chart colours each pixel by its own column and row, so a wrong offset shows as a wrong colour.
 * The last test sends a chart through a render target and a PNG file in the scratch folder.
 */
#include "engine/base/Files.h"
#include "engine/gfx/RenderTexture.h"
#include "render/textures/RenderTextureExtensions.h"
#include "render/textures/RenderTextureFactory.h"
#include "render/textures/TextureBlitter.h"
#include "support/EngineTest.h"

namespace {

using TexturesTest = EngineTest;

// The alpha of 10 sets untouched ground apart from a copied pixel, which has 255, and from a
// blended one, which comes out opaque.
constexpr Color32 kGround{200, 200, 200, 10};

// Red and green tell a pixel's column and row.
Image Chart(int width, int height, uint8_t alpha = 255) {
    Image chart(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            chart.At(x, y) = {uint8_t(x), uint8_t(y), 0, alpha};
        }
    }
    return chart;
}

Image Blitted(const Image& source, Int2 at, bool useAlpha) {
    Texture ground(Image(100, 100, kGround));
    return TextureBlitter::BlitCPU(ground, source, at.x, at.y, useAlpha).Pixels();
}

TEST_F(TexturesTest, CopiesAreClippedToTheDestination) {
    // Columns 0 to 9 of the chart fall off the left edge, so column 10 lands on 0 and column 63 on
    // 53. Rows 5 to 68 fit whole, which leaves 54 * 64 changed pixels.
    const Image copy = Blitted(Chart(64, 64), {-10, 5}, false);
    EXPECT_EQ(copy.At(0, 5), Color32(10, 0, 0));
    EXPECT_EQ(copy.At(53, 68), Color32(63, 63, 0));
    EXPECT_EQ(std::ranges::count(copy.pixels, kGround), 100 * 100 - 54 * 64);

    EXPECT_EQ(Blitted(Chart(64, 64), {90, 90}, false).At(99, 99), Color32(9, 9, 0));
    EXPECT_EQ(std::ranges::count(Blitted(Chart(120, 10), {-30, 0}, false).pixels, kGround), 100 * 100);
    EXPECT_EQ(std::ranges::count(Blitted(Chart(10, 10), {100, 0}, false).pixels, kGround), 100 * 100);
}

// Counts how often its pixels are asked for.
class WatchedTexture : public Texture {
public:
    using Texture::Texture;
    const Image& Pixels() override {
        ++reads;
        return Texture::Pixels();
    }
    int reads = 0;
};

TEST_F(TexturesTest, BlendingLeavesPixelsOpaque) {
    EXPECT_EQ(Blitted(Chart(4, 4, 0), {}, true).At(0, 0), Color32(200, 200, 200));
    // An alpha of 51 is 51 / 255 = 0.2, so black over 200 gives 200 * 0.8 = 160.
    EXPECT_EQ(Blitted(Chart(4, 4, 51), {}, true).At(0, 0), Color32(160, 160, 160));

    // Every grey at every alpha, blended over the same grey, stays that grey.
    Image greys(256, 256);
    Image alphas(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Columns run through the greys and rows through the alphas, 65,536 pairs in all. A
            // blend that rounds down could turn some of them one level darker.
            greys.At(x, y) = {uint8_t(x), uint8_t(x), uint8_t(x), 255};
            alphas.At(x, y) = {uint8_t(x), uint8_t(x), uint8_t(x), uint8_t(y)};
        }
    }
    Texture ground(greys);
    const Image& blended = TextureBlitter::BlitCPU(ground, alphas, 0, 0, true).Pixels();
    size_t changed = 0;
    for (size_t i = 0; i < greys.pixels.size(); ++i) {
        changed += blended.pixels[i] != greys.pixels[i];
    }
    EXPECT_EQ(changed, 0u);
}

TEST_F(TexturesTest, OnlyABlendReadsWhatIsUnderTheCopy) {
    WatchedTexture ground(Image(100, 100, kGround));
    TextureBlitter::BlitCPU(ground, Chart(64, 64), -10, 5, false);
    // Even a clipped copy must do without the old pixels. The blend below asks for them once, not
    // once per pixel.
    EXPECT_EQ(ground.reads, 0);
    TextureBlitter::BlitCPU(ground, Chart(4, 4, 51), 0, 0, true);
    EXPECT_EQ(ground.reads, 1);
}

TEST_F(TexturesTest, ResizingTakesTheNearestPixel) {
    Texture small(Image(2, 2));
    // Going from 4 to 2 takes columns and rows 0 and 2, listed here row by row.
    EXPECT_EQ(TextureBlitter::PointResize(small, Chart(4, 4)).Pixels().pixels,
              (std::vector<Color32>{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}}));
}

TEST_F(TexturesTest, APictureSurvivesTheRoundTripToAFile) {
    RenderTextureFactory factory;
    factory.renderTextureDeviceSpec = RenderTextureFactory::RenderTextureDeviceSpec::Low;
    const auto target = factory.CreateRenderTexture(RenderTextureFactory::Presets{{32, 32}, {16, 8}});
    // The chart has 16 * 8 pixels, so the comparison below can hold only if the Low spec picked
    // the 16 by 8 preset and not the 32 by 32 one.
    TextureBlitter::SafeBlit(std::make_shared<Texture>(Chart(16, 8)), *target, nullptr, true);
    RenderTextureExtensions::SaveToPNG(*target, "chart", scratch.Path());
    EXPECT_EQ(Image::Decode(Files::Read(scratch.Path() / "chart.png").value())->pixels, Chart(16, 8).pixels);

    const auto wrongSize = std::make_shared<Texture>(Image(8, 8));
    EXPECT_THROW(RenderTextureExtensions::Read(*wrongSize, *target), std::invalid_argument);
    // The same mismatch, 8 by 8 against 16 by 8, throws from Read but gives a null result here,
    // and the two calls together leave one line in the log.
    EXPECT_EQ(RenderTextureExtensions::ToTexture(*target, wrongSize), nullptr);
    EXPECT_EQ(log.Count("resolution miss match"), 1);
}

}  // namespace
