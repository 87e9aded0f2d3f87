/*
 * Evaluates, converts and searches curves, colours, ranges and vectors, largely by building on the
 * engine's own math. The functions keep no state here, though the random ones draw from the
 * engine's generator. Range tests include the lower bound and exclude the upper, and the
 * closest-vector and closest-point searches return a default vector for an empty list.
 */
#include "core/util/MathExtensions.h"

#include <fmt/core.h>

#include "engine/math/Random.h"

float AnimationCurveExtensions::EvaluateSigned(const Curve& curve, float t) {
    // Mirrors the curve through the origin: if it is worth 0.3 at 0.5, the result at -0.5 is -0.3.
    return Sign(t) * curve.Evaluate(std::abs(t));
}

float AnimationCurveExtensions::Duration(const Curve& curve) {
    return curve.Duration();
}

float AnimationCurveExtensions::StartValue(const Curve& curve) {
    return curve.keys.empty() ? 0.0f : curve.keys.front().value;
}

float AnimationCurveExtensions::EndValue(const Curve& curve) {
    return curve.keys.empty() ? 0.0f : curve.keys.back().value;
}

bool AnimationCurveExtensions::FindFirstTimeOfValue(const Curve& curve, float value, float& time, float tolerance,
                                                    int steps) {
    for (int i = 0; i < steps; ++i) {
        // The samples leave out the end: a duration of 2 in 4 steps tries 0, 0.5, 1 and 1.5. A
        // value reached only between samples is found only if a neighbouring sample lies within
        // the tolerance.
        time = curve.Duration() / float(steps) * float(i);
        if (std::abs(curve.Evaluate(time) - value) < tolerance) return true;
    }
    time = 0.0f;
    return false;
}

Bounds BoundsExtensions::TransformBounds(const Bounds& localBounds, const Mat4& trs) {
    return localBounds.Transformed(trs);
}

std::string ColorExtensions::HexConverter(float a) {
    // Expects 0 to 1: 0.2 becomes 51 and "33", while 2.0 would become 510 and the three digits
    // "1FE".
    return fmt::format("{:02X}", RoundToInt(a * 255.0f));
}

std::string ColorExtensions::RGBAToHex(const Color& color) {
    return RGBToHex(color) + HexConverter(color.a);
}

std::string ColorExtensions::RGBToHex(const Color& color) {
    return "#" + HexConverter(color.r) + HexConverter(color.g) + HexConverter(color.b);
}

Vec3 ColorExtensions::RGB(const Color& color) {
    return {color.r, color.g, color.b};
}

Color ColorExtensions::toRGB(const Vec3& v, float alpha) {
    return {v.x, v.y, v.z, alpha};
}

Vec2 RandomExtensions::RandomInsideUV() {
    return {Random::Value(), Random::Value()};
}

Vec3 RandomExtensions::RandomInsideNormalizedCube() {
    return {Random::Value(), Random::Value(), Random::Value()};
}

Color32 RandomExtensions::Color32HSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                                     float valueMin, float valueMax, float alphaMin, float alphaMax) {
    const float hue = Random::Range(hueMin, hueMax);
    const float saturation = Random::Range(saturationMin, saturationMax);
    const float value = Random::Range(valueMin, valueMax);
    return Color::FromHsv(hue, saturation, value).WithAlpha(Random::Range(alphaMin, alphaMax));
}

float Vector2Extensions::Random(Vec2 range) {
    return ::Random::Range(range.x, range.y);
}

float Vector2Extensions::Random(Int2 range) {
    return float(::Random::Range(range.x, range.y));
}

bool Vector2Extensions::IsInRange(Vec2 a, float value) {
    return a.x <= value && value < a.y;
}

bool Vector2Extensions::IsInRange(Int2 a, int value) {
    return a.x <= value && value < a.y;
}

// Agrees with IsInRange: for (2, 5), 1 gives -1, 2 gives 0 and 5 gives 1.
int Vector2Extensions::GetRangeStatus(Vec2 a, float value) {
    if (value < a.x) return -1;
    return value >= a.y ? 1 : 0;
}

float Vector3Extensions::XZDistance(const Vec3& a) {
    return Length(XZ(a));
}

float Vector3Extensions::DistanceToRay(const Vec3& point, const Ray& ray) {
    // Measures to the whole line, also behind the origin. The direction must have unit length, as
    // the cross product scales with it: a length of 2 would double the result.
    return Length(Cross(ray.direction, point - ray.origin));
}

bool Vector3Extensions::IsBetween(const Vec3& a, const Vec3& b, const Vec3& c) {
    // Only the position along a to b counts, however far c lies to the side. From (0, 0, 0) to
    // (10, 0, 0), the point (4, 7, 0) is between, at 4; the ends are not.
    const float along = Dot(c - a, Normalized(b - a));
    return along > 0.0f && along < Distance(a, b);
}

Vec3 Vector3Extensions::FindClosestVector(const Vec3& target, float& angle, std::span<const Vec3> vectors) {
    const Vec3 closest = FindClosestVector(target, vectors);
    angle = vectors.size() > 1 ? Angle(target, closest) : -1.0f;
    return closest;
}

Vec3 Vector3Extensions::FindClosestVector(const Vec3& target, std::span<const Vec3> vectors) {
    // std::ranges::min must not be given an empty range. Among equal angles it returns the first.
    if (vectors.empty()) return {};
    return std::ranges::min(vectors, {}, [&](const Vec3& vector) { return Angle(target, vector); });
}

Vec3 Vector3Extensions::FindClosestPoint(const Vec3& point, std::span<const Vec3> points) {
    if (points.empty()) return {};
    return std::ranges::min(points, {}, [&](const Vec3& other) { return LengthSquared(other - point); });
}

bool Vector3Extensions::Approximately(const Vec3& vector, const Vec3& other) {
    // The leading :: is needed, as the plain name would find this Vec3 function and hide the
    // global one.
    return ::Approximately(vector.x, other.x) && ::Approximately(vector.y, other.y) &&
           ::Approximately(vector.z, other.z);
}
