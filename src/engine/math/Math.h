#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed with y up, and angles are degrees. Vectors start as zero, rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;  // indexed [column][row]

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kRight{1, 0, 0};  // screen LEFT for the game's cameras
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};  // towards the viewer for the game's cameras

// NaN passes through, and `low` wins over `high`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
template <glm::length_t N>
glm::vec<N, float> LerpUnclamped(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
    return a + (b - a) * t;
}
template <glm::length_t N>
glm::vec<N, float> Lerp(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

// Halves go to the even neighbour. NaN and what does not fit give the smallest int.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

bool Approximately(float a, float b);
float SmoothStep(float from, float to, float t);
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float current, float target, float maxStep);
// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
// Critically damped approach that never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
// Smooth noise in about 0..1.
float PerlinNoise(float x, float y);

template <glm::length_t N>
float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::dot(a, b);
}
template <glm::length_t N>
float LengthSquared(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}
template <glm::length_t N>
float Length(const glm::vec<N, float>& v) {
    return std::sqrt(LengthSquared(v));
}
template <glm::length_t N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return Length(a - b);
}
// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0.0f);
}
template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
template <glm::length_t N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& current, const glm::vec<N, float>& target, float maxStep) {
    const float distance = Distance(current, target);
    return distance == 0.0f || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}
// Unsigned, 0..180; 0 when either is zero.
template <glm::length_t N>
float Angle(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    return lengths < 1e-15f ? 0.0f : std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}
float SignedAngle(Vec2 from, Vec2 to);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 Project(const Vec3& v, const Vec3& onto);
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler(Vec3(x, y, z));
}
// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// Turns +z to `forward` and +y as near to `up` as it can. Identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat LerpUnclamped(const Quat& a, const Quat& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);

// Scales, then turns, then moves.
Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);
inline Vec3 TransformPoint(const Mat4& m, const Vec3& p) {
    return Vec3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]);
}
inline Vec3 TransformVector(const Mat4& m, const Vec3& v) {
    return Vec3(m[0] * v.x + m[1] * v.y + m[2] * v.z);
}
