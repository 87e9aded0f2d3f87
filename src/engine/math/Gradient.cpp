/*
 * Builds gradients from two colours or JSON and samples them. Colour and alpha go through the same
 * key search separately and are joined at the end, so each list may have its own times.
 */
#include "engine/math/Gradient.h"

#include "engine/base/Json.h"

namespace {

template <class Key, class Value>
Value Interpolate(const std::vector<Key>& keys, Value Key::*value, float time, Value fallback) {
    if (keys.empty()) return fallback;
    // Finds the first key after `time`, so where two keys share a time the later one wins from
    // that moment on.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().*value;
    if (after == keys.end()) return keys.back().*value;
    return Lerp(after[-1].*value, (*after).*value, InverseLerp(after[-1].time, after->time, time));
}

}  // namespace

Gradient::Gradient(const Color& from, const Color& to)
    : colorKeys{{from, 0.0f}, {to, 1.0f}}, alphaKeys{{from.a, 0.0f}, {to.a, 1.0f}} {}

Gradient Gradient::FromJson(const Json& json) {
    if (json.IsString()) return {json.AsColor(), json.AsColor()};
    Gradient gradient;
    const std::vector<Json> items = json.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const bool timed = items[i].Size() == 2;
        // Three plain colours land at 0, 0.5 and 1. A single one lands at 0, as InverseLerp
        // returns 0 for equal ends.
        const float time = timed ? items[i][0].Float() : InverseLerp(0.0f, float(items.size() - 1), float(i));
        const Color color = (timed ? items[i][1] : items[i]).AsColor();
        gradient.colorKeys.push_back({color, time});
        gradient.alphaKeys.push_back({color.a, time});
    }
    return gradient;
}

Color Gradient::Evaluate(float time) const {
    return Interpolate(colorKeys, &ColorKey::color, time, kWhite)
        .WithAlpha(Interpolate(alphaKeys, &AlphaKey::alpha, time, 1.0f));
}
