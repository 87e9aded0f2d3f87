#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// Whole pixels; right and bottom lie just outside.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    [[nodiscard]] int Width() const { return right - left; }
    [[nodiscard]] int Height() const { return bottom - top; }
    [[nodiscard]] bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
    [[nodiscard]] PixelBox Grown(int x, int y) const { return {left - x, top - y, right + x, bottom + y}; }
};

// Straight alpha, top row first.
struct Image {
    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    [[nodiscard]] const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    [[nodiscard]] PixelBox Bounds() const { return {0, 0, width, height}; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// The smallest box around all that is not clear within the area.
PixelBox InkBox(const Image& image, const PixelBox& area);

struct AlphaRange {
    int least = 255;
    int most = 0;
};
AlphaRange AlphaIn(const Image& image, const PixelBox& area);

// The box may reach outside the image, where it is clear.
Image Crop(const Image& image, const PixelBox& box);

// Gives clear pixels the colour of the nearest ink, so that filtering and mipmaps mix in no black.
void BleedColour(Image& image);

// The inked range of each of eight horizontal bands, top first, as fractions of the width.
std::vector<std::array<double, 2>> InkSpans(const Image& image, int spare);

// Where a finger meets ink, closely enough for a frame round a hole: a grid of kInkMaskCells by kInkMaskCells over the
// image, a row of hex digits for each, top first. Each digit holds four cells, the leftmost in its highest bit. A cell
// counts when any of its pixels is inked, or when a neighbour's is, for a finger's slack.
inline constexpr int kInkMaskCells = 64;
std::vector<std::string> InkMask(const Image& image);

std::string EncodePng(const Image& image);
Image DecodePng(const std::string& bytes);

}  // namespace content
