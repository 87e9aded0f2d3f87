#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/math/Color.h"

// A colour over 0..1, linear between keys. Colour and alpha are keyed apart; without keys it is opaque white.
//
// In JSON it is one colour, a list of evenly spread colours, or a list of [time, colour].
class Gradient {
public:
    struct ColorKey {
        Color color;  // its alpha is not used
        float time = 0.0f;
        bool operator==(const ColorKey&) const = default;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
        bool operator==(const AlphaKey&) const = default;
    };

    Gradient() = default;
    Gradient(const Color& from, const Color& to);
    static Gradient FromJson(const Json& json);

    [[nodiscard]] Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;

    std::vector<ColorKey> colorKeys;  // both in time order
    std::vector<AlphaKey> alphaKeys;
};
