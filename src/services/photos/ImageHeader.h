#pragma once

#include <string_view>

namespace Vosk::Camera::ImageHeader {

struct Dimension {
    static const Dimension ZERO;
    bool operator==(const Dimension&) const = default;

    int Width = 0;
    int Height = 0;
};
inline constexpr Dimension Dimension::ZERO{};

// Of a PNG or a baseline JPEG, without decoding it. Zero for anything else.
Dimension GetDimensions(std::string_view imageData);

}  // namespace Vosk::Camera::ImageHeader
