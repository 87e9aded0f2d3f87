#include "engine/gfx/Image.h"

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace {

constexpr int kLongestSide = 8192;
constexpr int kChannels = 4;

// A negative stride makes libpng go bottom row first.
int BottomUpStride(const Image& image) {
    return -image.width * kChannels;
}

std::optional<Image> DecodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    if (png.width > kLongestSide || png.height > kLongestSide) {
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
        std::copy_n(from + size_t(y) * size_t(to.width), to.width, &to.At(0, to.height - 1 - y));
    }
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
    if (!pixels.empty()) CopyRowsFlipped(pixels.data(), flipped);
    return flipped;
}

std::string Image::EncodePng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), BottomUpStride(*this), nullptr)) {
        throw std::runtime_error(std::string("Could not encode a picture: ") + png.message);
    }
    bytes.resize(size);
    bytes.shrink_to_fit();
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
    const Vec2 at = Vec2(Clamp01(uv.x) * float(width), Clamp01(uv.y) * float(height)) - 0.5f;
    const int x = FloorToInt(at.x);
    const int y = FloorToInt(at.y);
    const auto row = [&](int atY) { return Lerp(Color(At(x, atY)), Color(At(x + 1, atY)), at.x - float(x)); };
    return Lerp(row(y), row(y + 1), at.y - float(y));
}
