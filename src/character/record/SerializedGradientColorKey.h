/*
 * Holds one colour and its time as a plain value, convertible to and from a gradient's own key.
 */
#pragma once

#include "engine/math/Gradient.h"

struct SerializedGradientColorKey {
    SerializedGradientColorKey() = default;
    SerializedGradientColorKey(const Color& keyColor, float keyTime) : color(keyColor), time(keyTime) {}
    explicit SerializedGradientColorKey(const Gradient::ColorKey& key) : color(key.color), time(key.time) {}

    [[nodiscard]] SerializedGradientColorKey Clone() const { return *this; }
    [[nodiscard]] Gradient::ColorKey CloneAsGradientColorKey() const { return {color, time}; }
    /* Compares colour and time member by member, with no tolerance of its own for rounding. */
    bool operator==(const SerializedGradientColorKey&) const = default;

    Color color;
    float time = 0.0f;
};
