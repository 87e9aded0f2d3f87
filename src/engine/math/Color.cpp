/*
 * Converts colours from hex text and to and from hue, saturation and value, as pure functions.
 */
#include "engine/math/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return {};
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // The parse stops at the first character that is no hex digit, so any stray one leaves it
    // short of the end.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return {};
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8).WithAlpha(float(digits & 255) / 255.0f);
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        const float k = Repeat(offset + hue * 6.0f, 6.0f);
        return value - value * saturation * Clamp01(std::min(k, 4.0f - k));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    // Greys have no hue, and returning here avoids dividing by a zero range.
    if (range <= 0.0f) return {0.0f, 0.0f, value};
    const float sector = value == r ? (g - b) / range : value == g ? 2.0f + (b - r) / range : 4.0f + (r - g) / range;
    // Reds leaning to magenta give a negative sector, which wraps: -0.5 becomes about 0.917.
    return {Repeat(sector / 6.0f, 1.0f), range / value, value};
}
