/*
 * Reads PNG and JPEG bytes into RGBA pictures, writes them back, and flips, halves and samples
 * them. Rows are stored bottom first while both file formats start at the top, so the rows are
 * turned over on the way in and out. Decode picks the reader from the leading bytes and returns
 * nothing for input it cannot read, whereas EncodePng throws on failure. Halved takes its
 * positions from Between and blends with Mix, in whole numbers throughout.
 */
#include "engine/gfx/Image.h"

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

namespace {

constexpr int kLongestSide = 8192;
constexpr int kChannels = 4;
// Our pictures are flat colour with soft edges. After the Paeth filter, runs of one byte pack them smaller than
// deflate's default search does, and in about half the time for one that hardly packs at all.
constexpr int kPngFilter = PNG_FILTER_PAETH;
constexpr int kPngStrategy = Z_RLE;

// A negative stride makes libpng go bottom row first.
int BottomUpStride(const Image& image) {
    return -image.width * kChannels;
}

std::optional<Image> DecodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    // Checked before the pixels are allocated, so a small file cannot claim any amount of memory.
    // The largest picture takes 8192 * 8192 * 4 bytes, or 256 MiB.
    if (png.width > kLongestSide || png.height > kLongestSide) {
        // Leaving early means freeing the reader by hand; png_image_finish_read does so itself,
        // even when it fails.
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(int(png.width), int(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), BottomUpStride(image), nullptr)) return {};
    return image;
}

void CopyRowsFlipped(const Color32* from, Image& to) {
    for (int y = 0; y < to.height; ++y) {
        // In a picture of 4 rows, row 0 lands in row 3. The source must not overlap the
        // destination.
        std::copy_n(from + size_t(y) * size_t(to.width), to.width, &to.At(0, to.height - 1 - y));
    }
}

// `share` of `b`, out of 256, for all four channels at once.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t share) {
    // Each channel gets 16 bits to itself, so two are multiplied at once without spilling over:
    // the most is 255 * 256 + 128 = 65408.
    constexpr uint32_t kEven = 0x00ff00ff;
    // Half of 256, to round to nearest: 10 and 20 with a share of 64 give 3200 + 128, which shifts
    // down to 13.
    constexpr uint32_t kHalves = 0x00800080;
    const uint32_t even = ((a & kEven) * (256 - share) + (b & kEven) * share + kHalves) >> 8;
    // These channels were shifted down by 8, so their products already stand in the right place
    // and the mask only drops the fractions.
    const uint32_t odd = (a >> 8 & kEven) * (256 - share) + (b >> 8 & kEven) * share + kHalves;
    return (even & kEven) | (odd & ~kEven);
}

// Where the centre of a pixel of one row falls in another: the pixel before it, and 256ths towards the next.
std::pair<int, uint32_t> Between(int index, int count, int sourceCount) {
    // From 4 pixels to 2, index 0 gives 256 - 128 = 128: pixel 0 and halfway to pixel 1. The
    // product needs 64 bits, as it passes 2^32 for sides of 8192.
    const int at = int((int64_t(2 * index + 1) * sourceCount * 128) / count) - 128;
    return {at >> 8, uint32_t(at & 255)};
}

void AppendToString(png_structp png, png_bytep data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// libpng reports a failure by a long jump back into this function, so nothing in it may need destroying. `bytes` has
// room for the largest PNG of the image already.
bool WritePng(png_structp png, png_infop info, const Image& image, std::string* bytes) {
    // Zero on the first way through; after an error libpng returns here with another value.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, bytes, AppendToString, nullptr);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kPngFilter);
    png_set_compression_strategy(png, kPngStrategy);
    png_write_info(png, info);
    for (int y = image.height - 1; y >= 0; --y) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(&image.pixels[size_t(y) * size_t(image.width)]));
    }
    png_write_end(png, nullptr);
    return true;
}

std::optional<Image> DecodeJpeg(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, int(bytes.size()), &width, &height, &channels)) return {};
    if (width > kLongestSide || height > kLongestSide) return {};
    const std::unique_ptr<void, void (*)(void*)> rows(
        stbi_load_from_memory(data, int(bytes.size()), &width, &height, &channels, kChannels), stbi_image_free);
    if (!rows) return {};
    Image image(width, height);
    CopyRowsFlipped(static_cast<const Color32*>(rows.get()), image);
    return image;
}

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
    if (bytes.starts_with("\xff\xd8")) return DecodeJpeg(bytes);
    return {};
}

Image Image::Flipped() const {
    Image flipped(width, height);
    // A picture with height but no width would still enter the loop and ask for a pixel that does
    // not exist.
    if (!pixels.empty()) CopyRowsFlipped(pixels.data(), flipped);
    return flipped;
}

Image Image::Halved() const {
    // Odd sides round down, 5 to 2, but a side never drops below 1.
    Image half(std::max(width / 2, 1), std::max(height / 2, 1));
    std::vector<std::pair<int, uint32_t>> columns;
    for (int x = 0; x < half.width; ++x) {
        columns.push_back(Between(x, half.width, width));
    }
    const auto bits = [this](int x, int y) { return std::bit_cast<uint32_t>(At(x, y)); };
    auto to = half.pixels.begin();
    for (int row = 0; row < half.height; ++row) {
        const auto [y, up] = Between(row, half.height, height);
        for (const auto& [x, right] : columns) {
            // With even sides this averages a block of 2 by 2. A side of 1 gives the neighbour
            // past the edge a share of 0, yet At is still asked for it.
            const uint32_t below = Mix(bits(x, y), bits(x + 1, y), right);
            const uint32_t above = Mix(bits(x, y + 1), bits(x + 1, y + 1), right);
            *to++ = std::bit_cast<Color32>(Mix(below, above, up));
        }
    }
    return half;
}

std::string Image::EncodePng() const {
    std::string bytes;
    const png_image bounds{.version = PNG_IMAGE_VERSION,
                           .width = png_uint_32(width),
                           .height = png_uint_32(height),
                           .format = PNG_FORMAT_RGBA};
    // With the room reserved, appending does not allocate, so no exception has to pass through
    // libpng's C code.
    bytes.reserve(PNG_IMAGE_PNG_SIZE_MAX(bounds));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && WritePng(png, info, *this, &bytes);
    // Comes before the throw, so a failure leaks nothing, and it accepts the nulls of a failed
    // creation.
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("Could not encode a picture");
    return bytes;
}

std::string Image::EncodeJpeg(int quality) const {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size_t(size));
    };
    stbi_write_jpg_to_func(append, &bytes, width, height, kChannels, Flipped().pixels.data(), quality);
    return bytes;
}

Color Image::Sample(Vec2 uv) const {
    // Pixel centres lie at halves: a u of 0.5 across 4 pixels gives 1.5, halfway between pixels 1
    // and 2. A u of 0 gives -0.5, so At must accept -1, and likewise the width at the other end.
    const Vec2 at = Vec2(Clamp01(uv.x) * float(width), Clamp01(uv.y) * float(height)) - 0.5f;
    const int x = FloorToInt(at.x);
    const int y = FloorToInt(at.y);
    const auto row = [&](int atY) { return Lerp(Color(At(x, atY)), Color(At(x + 1, atY)), at.x - float(x)); };
    return Lerp(row(y), row(y + 1), at.y - float(y));
}
