#pragma once

#include "core/util/MathExtensions.h"
#include "engine/math/Curve.h"

// The phase at which `to` gives what `from` gives at `phase`, so that a fade can turn round without a jump.
inline float MatchingPhase(const Curve& from, const Curve& to, float phase) {
    float matching = 0.0f;
    AnimationCurveExtensions::FindFirstTimeOfValue(to, from.Evaluate(phase), matching);
    return matching;
}
