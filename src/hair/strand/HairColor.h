#pragma once

#include <vector>

#include "engine/math/Gradient.h"

class Hair;

struct SerializedGradientColorKey {
    SerializedGradientColorKey() = default;
    SerializedGradientColorKey(const Color& keyColor, float keyTime) : color(keyColor), time(keyTime) {}
    explicit SerializedGradientColorKey(const Gradient::ColorKey& key) : color(key.color), time(key.time) {}

    [[nodiscard]] SerializedGradientColorKey Clone() const { return *this; }
    [[nodiscard]] Gradient::ColorKey CloneAsGradientColorKey() const { return {color, time}; }
    bool operator==(const SerializedGradientColorKey&) const = default;

    Color color;
    float time = 0.0f;
};

// The colours of a strand, live or saved.
struct HairColor {
    // A new record with this root colour. With `serialize` it captures the strand's ribbon colours. Without, this
    // record is painted onto the ribbon: its captured colours, or its gradient when it has none.
    // Throws std::invalid_argument, having changed nothing, when the captured colours do not fit the ribbon.
    [[nodiscard]] HairColor Clone(Hair& hair, bool serialize) const;
    bool operator==(const HairColor&) const = default;

    Gradient rootToTipGradient;
    std::vector<Gradient::ColorKey> rootToTipColorKeys;
    std::vector<SerializedGradientColorKey> serializedRootToTipColorKeys;
    Color32 rootColor;                // as authored
    Color32 activeRootColor;          // as it shows now
    std::vector<Color32> meshColors;  // none, or one for each ribbon vertex
};
