/*
 * Blends a segment's end points and handles by weights that sum to 1, and gives the matching
 * derivatives.
 */
#pragma once

#include "engine/math/Math.h"

// Quadratic and cubic Bézier segments. The time is clamped to 0..1.
namespace Bezier {

inline Vec3 GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, float time) {
    const float s = Clamp01(time), r = 1.0f - s;
    return r * r * p0 + 2.0f * r * s * p1 + s * s * p2;
}

inline Vec3 GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, float time) {
    const float s = Clamp01(time), r = 1.0f - s;
    return 2.0f * r * (p1 - p0) + 2.0f * s * (p2 - p1);
}

// At time 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
inline Vec3 GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float time) {
    const float s = Clamp01(time), r = 1.0f - s;
    return r * r * r * p0 + 3.0f * r * r * s * p1 + 3.0f * r * s * s * p2 + s * s * s * p3;
}

// Measured against the segment's own time and not of unit length: at time 0 it is 3 * (p1 - p0),
// so zero when the handle lies on its end point.
inline Vec3 GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float time) {
    const float s = Clamp01(time), r = 1.0f - s;
    return 3.0f * r * r * (p1 - p0) + 6.0f * r * s * (p2 - p1) + 3.0f * s * s * (p3 - p2);
}

}  // namespace Bezier
