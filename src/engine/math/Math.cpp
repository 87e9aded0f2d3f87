/*
 * Implements the scalar, vector and rotation helpers on top of glm. Directions pass through
 * Normalized, which yields zero for vectors too short to have one, and the rotation builders test
 * for that zero and return the identity or another fallback. The clamped blends wrap the unclamped
 * ones, and both SmoothDamp forms share one spring step. Nothing is kept between calls; a damped
 * motion's velocity lives with the caller.
 */
#include "engine/math/Math.h"

#include <glm/gtc/noise.hpp>

namespace {

// One step of a critically damped spring. `change` is current minus target, perhaps shortened, so
// `current - change` is the point being approached.
template <class T>
T Damp(T current, T change, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x), for example 0.3683 against 0.3679 at x = 1. It stays within 0..1 for
    // any x from 0 up, so a long frame cannot blow up the motion.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const T pull = (velocity + change * omega) * deltaTime;
    velocity = (velocity - pull * omega) * decay;
    return current - change + (change + pull) * decay;
}

// Keeps omega finite when a caller passes a smooth time of zero.
constexpr float kShortestSmoothTime = 0.0001f;

Vec3 AnyPerpendicular(const Vec3& v) {
    // Expects a unit vector. Switching axis when `v` lies near x keeps the cross product well away
    // from zero.
    return Normalized(Cross(v, std::abs(v.x) < 0.9f ? kRight : kUp));
}

}  // namespace

int TruncateToInt(float value) {
    // This is 2^31, which float holds exactly, unlike the largest int. The upper test must
    // therefore be strict, and NaN fails both tests.
    constexpr float kLimit = 2147483648.0f;
    return value >= -kLimit && value < kLimit ? int(value) : std::numeric_limits<int>::min();
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, so comparing with 0 leaves only the tiny fixed
    // floor and is close to an exact test.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8.0f * std::numeric_limits<float>::denorm_min());
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float Repeat(float value, float length) {
    // Floor makes negatives wrap upwards: -1 with length 6 gives 5. Rounding can make a tiny
    // negative value return `length` itself.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 has turned back and gives 2.
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20. A half turn stays +180.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, kShortestSmoothTime);
    // Limiting the distance the spring sees is what caps the speed.
    const float change = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float next = Damp(current, change, velocity, smoothTime, deltaTime);
    // True while `next` has not passed the target. Otherwise the value lands on the target and
    // stops, so no leftover velocity carries it past.
    if ((target > current) != (next > target)) return next;
    velocity = 0.0f;
    return target;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    smoothTime = std::max(smoothTime, kShortestSmoothTime);
    const Vec3 change = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 next = Damp(current, change, velocity, smoothTime, deltaTime);
    // The vector form of the same test: the step has not passed the plane through the target.
    if (Dot(target - current, next - target) <= 0.0f) return next;
    velocity = {};
    return target;
}

float PerlinNoise(float x, float y) {
    return glm::perlin(Vec2(x, y)) * 0.5f + 0.5f;
}

float SignedAngle(Vec2 from, Vec2 to) {
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(const Vec3& v, const Vec3& onto) {
    const float lengthSquared = LengthSquared(onto);
    return lengthSquared > 0.0f ? onto * (Dot(v, onto) / lengthSquared) : Vec3();
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    const Vec3 direction = Normalized(from);
    // Without two directions there is nothing to turn, so the vectors blend in a straight line.
    // Otherwise direction and length blend separately.
    if (direction == Vec3() || Normalized(to) == Vec3()) return Lerp(from, to, t);
    return Slerp(Quat(), FromToRotation(from, to), t) * direction * Lerp(Length(from), Length(to), t);
}

Quat FromEuler(const Vec3& degrees) {
    if (degrees.x == 0.0f && degrees.y == 0.0f) return glm::angleAxis(degrees.z * kDegToRad, kForward);
    // The rightmost factor acts first. ToEuler reads its matrix entries by this order, so the two
    // must change together.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, turns about y and z are the same thing.
    const bool locked = std::abs(sinX) > 0.999999f;
    // When locked, the whole turn is given to y and z is 0, because the usual arguments of both
    // atan2 calls shrink to nothing.
    Vec3 angles(std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                locked ? 0.0f : std::atan2(m[0][1], m[1][1]));
    angles *= kRadToDeg;
    for (int axis = 0; axis < 3; ++axis) {
        constexpr float kRoundingNoise = 1e-4f;
        // Rounding noise just below zero becomes 0 and not almost 360, while -90 becomes 270.
        if (angles[axis] < 0.0f) angles[axis] = angles[axis] < -kRoundingNoise ? angles[axis] + 360.0f : 0.0f;
    }
    return angles;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // `up` is zero or parallel to `forward`, so it cannot fix the roll.
    if (x == Vec3()) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3() || b == Vec3()) return {};
    const float cosine = Dot(a, b);
    // Flat things turn in their own plane when any axis would do.
    if (cosine < -0.999999f) return AngleAxis(180.0f, a.z == 0.0f ? kForward : AnyPerpendicular(a));
    // Normalizing this yields the half-angle quaternion without trigonometry.
    return glm::normalize(Quat(1.0f + cosine, Cross(a, b)));
}

Quat LerpUnclamped(const Quat& a, const Quat& b, float t) {
    // A quaternion and its negative are the same rotation, so the sign flip picks the shorter way
    // round.
    return glm::normalize(a * (1.0f - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For 90 degrees apart and a limit of 30, t is a third. The minimum stops it at `to`.
    return angle == 0.0f ? to : SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(const Quat& a, const Quat& b) {
    const float cosine = std::abs(glm::dot(a, b));
    // Turns below about 0.16 degrees count as none, which also keeps acos from seeing a cosine
    // rounded above 1.
    return cosine > 0.999999f ? 0.0f : 2.0f * std::acos(cosine) * kRadToDeg;
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // Scaling whole columns stretches along the object's own axes, before the turn.
    return {Vec4(turn[0] * scale.x, 0.0f), Vec4(turn[1] * scale.y, 0.0f), Vec4(turn[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}
