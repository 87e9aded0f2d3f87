#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Math.h"

// A colour with straight alpha, in the screen's own (gamma) space. Starts as transparent black.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // 0xRRGGBB, opaque.
    static constexpr Color Hex(uint32_t rgb) {
        return {float(rgb >> 16 & 255) / 255.0f, float(rgb >> 8 & 255) / 255.0f, float(rgb & 255) / 255.0f};
    }
    // "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    // Hue, saturation and value are all in 0..1.
    static Color FromHsv(float hue, float saturation, float value);
    [[nodiscard]] Vec3 ToHsv() const;

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

// The same in bytes, as meshes and pictures hold it.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

    static constexpr uint8_t ToByte(float value) { return value > 0.0f ? uint8_t(Clamp01(value) * 255.0f + 0.5f) : 0; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return a + (b - a) * t;
}
constexpr Color Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Truncates each channel, so a small step towards a brighter colour may not move at all.
constexpr Color32 LerpUnclamped(Color32 a, Color32 b, float t) {
    const auto mix = [t](uint8_t from, uint8_t to) {
        const float value = LerpUnclamped(from, to, t);
        return value > 0.0f ? uint8_t(std::min(value, 255.0f)) : uint8_t(0);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}
constexpr Color32 Lerp(Color32 a, Color32 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
