#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

// Pixels in main memory: straight-alpha RGBA, bottom row first. A plain value, usable on any thread.
class Image {
public:
    Image() = default;
    Image(int imageWidth, int imageHeight, Color32 fill = {})
        : width(imageWidth), height(imageHeight), pixels(size_t(imageWidth) * size_t(imageHeight), fill) {}

    // PNG or JPEG. None for anything else, for damaged data and for sides over 8192.
    static std::optional<Image> Decode(std::string_view bytes);
    [[nodiscard]] std::string EncodePng() const;
    [[nodiscard]] std::string EncodeJpeg(int quality = 90) const;

    // Half as wide and high, but at least one pixel.
    [[nodiscard]] Image Halved() const;
    // Upside down.
    [[nodiscard]] Image Flipped() const;

    // Both clamp to the edges.
    [[nodiscard]] Color32 At(int x, int y) const { return pixels[Index(x, y)]; }
    Color32& At(int x, int y) { return pixels[Index(x, y)]; }
    // Bilinear, with u and v in 0..1.
    [[nodiscard]] Color Sample(Vec2 uv) const;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

private:
    [[nodiscard]] size_t Index(int x, int y) const {
        return size_t(Clamp(y, 0, height - 1)) * size_t(width) + size_t(Clamp(x, 0, width - 1));
    }
};
