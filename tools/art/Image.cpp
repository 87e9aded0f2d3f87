/*
 * Works on the pixels of straight-alpha images: finds and measures ink, crops, spreads colour into
 * clear pixels, and converts to and from PNG. InkSpans builds on InkBox, and the other functions
 * stand alone. Two notions of ink are in use: InkBox counts a pixel with any alpha, while
 * BleedColour and InkMask want at least kTrustedAlpha.
 */
#include "art/Image.h"

#include <png.h>

#include <algorithm>

#include "pipeline/Error.h"

namespace content {
namespace {

// The number of entries InkSpans returns, whatever the image's height.
constexpr int kSpanBands = 8;

// Below this alpha, undoing the premultiplication leaves more rounding error than colour.
constexpr int kTrustedAlpha = 8;

}  // namespace

// The area has to lie within the image, since At checks no bounds.
PixelBox InkBox(const Image& image, const PixelBox& area) {
    // Starts inside out, so the first inked pixel sets all four sides. With no ink it stays that
    // way and IsEmpty is true.
    PixelBox ink{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (image.At(x, y).a == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    return ink;
}

AlphaRange AlphaIn(const Image& image, const PixelBox& area) {
    // An empty area keeps the starting values, least 255 and most 0.
    AlphaRange range;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            range.least = std::min<int>(range.least, image.At(x, y).a);
            range.most = std::max<int>(range.most, image.At(x, y).a);
        }
    }
    return range;
}

Image Crop(const Image& image, const PixelBox& box) {
    Image cropped(box.Width(), box.Height());
    // Just the overlap is copied. The rest keeps the default pixel, which is clear.
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, image.height); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.right, image.width); ++x) {
            cropped.At(x - box.left, y - box.top) = image.At(x, y);
        }
    }
    return cropped;
}

// A two-pass distance transform that carries the colour along with the distance.
void BleedColour(Image& image) {
    // Leaves room for the + 1 in borrow without overflow. In an image without ink all distances
    // stay at this value, so no colour moves.
    constexpr int kFar = 1 << 30;
    const int count = image.width * image.height;
    std::vector<int> distance(count);
    std::ranges::transform(image.pixels, distance.begin(), [](Pixel p) { return p.a >= kTrustedAlpha ? 0 : kFar; });
    const auto borrow = [&](int to, int from) {
        // Strictly nearer wins, so a tie keeps the earlier colour. In a row of five with ink at 0
        // and 4, the first pass gives 1, 2 and 3 the colour of 0; the second turns 3 to the colour
        // of 4, while 2 is as near to both and stays.
        if (distance[from] + 1 >= distance[to]) return;
        distance[to] = distance[from] + 1;
        const Pixel ink = image.pixels[from];
        // Alpha is kept, so the picture looks the same and just the hidden colour changes.
        image.pixels[to] = {ink.r, ink.g, ink.b, image.pixels[to].a};
    };
    for (int i = 0; i < count; ++i) {
        if (i % image.width > 0) borrow(i, i - 1);
        if (i >= image.width) borrow(i, i - image.width);
    }
    for (int i = count - 1; i >= 0; --i) {
        if ((i + 1) % image.width > 0) borrow(i, i + 1);
        if (i + image.width < count) borrow(i, i + image.width);
    }
}

std::vector<std::array<double, 2>> InkSpans(const Image& image, int spare) {
    std::vector<std::array<double, 2>> spans(kSpanBands, {0.0, 0.0});
    const double width = image.width;
    for (int band = 0; band < kSpanBands; ++band) {
        // Filtering reaches into the rows next to the band.
        const int top = std::max(band * image.height / kSpanBands - 1, 0);
        // At a height of 64, band 1 covers rows 8 to 15 and looks at rows 7 to 17.
        const int bottom = std::min((band + 1) * image.height / kSpanBands + 2, image.height);
        const PixelBox ink = InkBox(image, {0, top, image.width, bottom});
        // A band without ink stays {0, 0}.
        if (ink.IsEmpty()) continue;
        // Spare is in pixels: ink from 10 to 40 in a width of 100 with a spare of 2 gives 0.08 and
        // 0.42.
        spans[band] = {std::max((ink.left - spare) / width, 0.0), std::min((ink.right + spare) / width, 1.0)};
    }
    return spans;
}

std::vector<std::string> InkMask(const Image& image) {
    constexpr int n = kInkMaskCells;
    std::vector<bool> inked(n * n);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y).a >= kTrustedAlpha) inked[(y * n / image.height) * n + x * n / image.width] = true;
        }
    }
    // Reads the untouched grid instead of widening it in place, which would let the slack spread
    // from cell to cell.
    const auto near = [&](int column, int row) {
        for (int y = std::max(row - 1, 0); y <= std::min(row + 1, n - 1); ++y) {
            for (int x = std::max(column - 1, 0); x <= std::min(column + 1, n - 1); ++x) {
                if (inked[y * n + x]) return true;
            }
        }
        return false;
    };
    std::vector<std::string> rows;
    for (int row = 0; row < n; ++row) {
        std::string& digits = rows.emplace_back();
        for (int column = 0; column < n; column += 4) {
            int digit = 0;
            // A lone inked cell in column 5 marks columns 4, 5 and 6, so the row's second digit is
            // 1110, an e.
            for (int bit = 0; bit < 4; ++bit)
                digit = digit * 2 + (near(column + bit, row) ? 1 : 0);
            digits += "0123456789abcdef"[digit];
        }
    }
    return rows;
}

std::string EncodePng(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer. The write sets size to the bytes really used, and the string
    // is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        Fail("cannot encode a PNG: {}", png.message);
    }
    bytes.resize(size);
    return bytes;
}

Image DecodePng(const std::string& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) Fail("bad PNG: {}", png.message);
    // Set between the two calls: the first reads the header and so the size, the second converts
    // whatever the file holds to this format.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) Fail("bad PNG: {}", png.message);
    return image;
}

}  // namespace content
