#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/Forward.h"

// A value over time: cubic between keys, holding its end values outside them, 0 without keys.
// Evaluating is safe from any thread.
//
// In JSON a curve is a number (constant), or a list of keys [time, value] (smooth, level at ends and turning points)
// or [time, value, inSlope, outSlope], or {"linear": keys}, or {"step": keys}.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;  // infinite: hold the value until the next key
    };

    Curve() = default;
    Curve(std::initializer_list<Key> list) : keys(list) {}

    static Curve Constant(float value) { return {{0.0f, value}}; }
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve FromJson(const Json& json);
    // "curves/salon#enterPan": that member of content/curves/salon.json.
    static Curve Load(std::string_view name);

    [[nodiscard]] float Evaluate(float time) const;
    // The time of the last key.
    [[nodiscard]] float Duration() const { return keys.empty() ? 0.0f : keys.back().time; }

    std::vector<Key> keys;  // in time order
};
