/*
 * Builds curves from numbers, key lists or JSON and evaluates them as cubic pieces between
 * neighbouring keys. The builders settle each key's slopes up front, so evaluation only finds the
 * two keys around a time and blends them. That search relies on the keys being in time order.
 */
#include "engine/math/Curve.h"

#include "engine/base/Json.h"

namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

// The harmonic mean of the slopes on both sides, which keeps the curve from overshooting its keys.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t index) {
    // The end keys lie level, and this also keeps both neighbour lookups below inside the list.
    if (index == 0 || index + 1 == keys.size()) return 0.0f;
    const float before = Slope(keys[index - 1], keys[index]);
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5, nearer the gentler one. A turning point or a flat side gives 0.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

Curve ReadKeys(const Json& list) {
    Curve curve;
    for (const Json& key : list.Items()) {
        curve.keys.push_back({key[0].Float(), key[1].Float()});
    }
    // Keys that share a time pass, and make the curve jump there.
    if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time)) list.Fail("has keys out of order");
    return curve;
}

void Straighten(Curve& curve) {
    for (size_t i = 1; i < curve.keys.size(); ++i) {
        // Both ends of a piece get its own slope, which makes the cubic a straight line. The first
        // inSlope and last outSlope stay as they were, since no piece reads them.
        curve.keys[i - 1].outSlope = curve.keys[i].inSlope = Slope(curve.keys[i - 1], curve.keys[i]);
    }
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    Straighten(curve);
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

Curve Curve::FromJson(const Json& json) {
    if (json.IsNumber()) return Constant(json.Float());
    if (json.Has("linear")) {
        Curve curve = ReadKeys(json["linear"]);
        Straighten(curve);
        return curve;
    }
    if (json.Has("step")) {
        Curve curve = ReadKeys(json["step"]);
        for (Key& key : curve.keys) {
            key.outSlope = kInfinity;
        }
        return curve;
    }
    if (!json.IsArray()) json.Fail("is no curve");
    Curve curve = ReadKeys(json);
    for (size_t i = 0; i < curve.keys.size(); ++i) {
        curve.keys[i].inSlope = json[i][2].Float(SmoothSlope(curve.keys, i));
        // The outgoing slope falls back to the incoming one, so inSlope has to be set first.
        curve.keys[i].outSlope = json[i][3].Float(curve.keys[i].inSlope);
    }
    return curve;
}

Curve Curve::Load(std::string_view name) {
    return FromJson(Json::Load(name));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // Written as a negation so that a NaN time also ends here, not in the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // Time is now strictly between the first and last keys, so both neighbours exist. Of keys with
    // equal times the last becomes `from`, so the span is never zero.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = after[-1];
    const Key& to = *after;
    // An infinite slope would turn the sum below into infinity or NaN.
    if (std::isinf(from.outSlope) || std::isinf(to.inSlope)) return from.value;

    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    return LerpUnclamped(from.value, to.value, t * t * (3.0f - 2.0f * t)) +
           span * t * rest * (from.outSlope * rest - to.inSlope * t);
}
