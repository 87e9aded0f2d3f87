#pragma once

#include <span>
#include <string>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"

// Additions to the engine's value types.

namespace AnimationCurveExtensions {
// The curve mirrored through the origin for negative times.
float EvaluateSigned(const Curve& curve, float t);
float Duration(const Curve& curve);
float StartValue(const Curve& curve);
float EndValue(const Curve& curve);
// `time` is 0 when no sample is near enough. The last key's own time is not sampled.
bool FindFirstTimeOfValue(const Curve& curve, float value, float& time, float tolerance = 0.01f, int steps = 200);
}  // namespace AnimationCurveExtensions

namespace BoundsExtensions {
Bounds TransformBounds(const Bounds& localBounds, const Mat4& trs);
}

namespace Matrix4x4Extensions {
inline Vec2 Multiply2x4(const Mat4& mat, Vec2 point) {
    return Vec2(mat[0]) * point.x + Vec2(mat[1]) * point.y + Vec2(mat[3]);
}
inline Vec3 Position(const Mat4& mat) {
    return Vec3(mat[3]);
}
}  // namespace Matrix4x4Extensions

namespace ColorExtensions {
std::string HexConverter(float a);
std::string RGBAToHex(const Color& color);
std::string RGBToHex(const Color& color);
Vec3 RGB(const Color& color);
Color toRGB(const Vec3& v, float alpha = 1.0f);
}  // namespace ColorExtensions

namespace RandomExtensions {
Vec2 RandomInsideUV();
Vec3 RandomInsideNormalizedCube();
Color32 Color32HSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f, float saturationMax = 1.0f,
                   float valueMin = 0.0f, float valueMax = 1.0f, float alphaMin = 1.0f, float alphaMax = 1.0f);
}  // namespace RandomExtensions

namespace Vector2Extensions {
float Random(Vec2 range);
// The top is excluded.
float Random(Int2 range);
inline Vec2 GetPerpendicular(Vec2 a) {
    return {a.y, -a.x};
}
inline float AngleDir(Vec2 b, Vec2 a) {
    return b.y * a.x - b.x * a.y;
}
inline float RightLeft(Vec2 b, Vec2 a) {
    return Sign(AngleDir(b, a));
}
// A range includes its x and excludes its y.
bool IsInRange(Vec2 a, float value);
bool IsInRange(Int2 a, int value);
// -1 below it, 0 within it, 1 above it.
int GetRangeStatus(Vec2 a, float value);
}  // namespace Vector2Extensions

namespace Vector3Extensions {
float XZDistance(const Vec3& a);
float DistanceToRay(const Vec3& point, const Ray& ray);
// Whether c lies between the planes through a and b that are square to the line between them.
bool IsBetween(const Vec3& a, const Vec3& b, const Vec3& c);
// By angle, which is -1 when there is only one to choose from. These three give zero for an empty list.
Vec3 FindClosestVector(const Vec3& target, float& angle, std::span<const Vec3> vectors);
Vec3 FindClosestVector(const Vec3& target, std::span<const Vec3> vectors);
Vec3 FindClosestPoint(const Vec3& point, std::span<const Vec3> points);
bool Approximately(const Vec3& vector, const Vec3& other);
inline Vec3 XY(const Vec3& vec) {
    return {vec.x, vec.y, 0.0f};
}
inline Vec3 XZ(const Vec3& vec) {
    return {vec.x, 0.0f, vec.z};
}
}  // namespace Vector3Extensions
