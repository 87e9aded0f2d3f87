/*
 * Implements the random draws, number and vector helpers, soft clamps, geometry queries and
 * gradient blending declared in Utils. The draws build on DrawThree, which is then scaled, shifted
 * or normalised. A leading :: reaches the engine's global function or type where Utils has the
 * same name, while a plain Clamp means the one in Utils.
 */
#include "core/util/Utils.h"

#include <numeric>

#include "core/util/MathExtensions.h"
#include "core/util/NodeExtensions.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/task/Wait.h"

namespace {

constexpr float kSemitone = 1.05946f;

// Braces, so that the draws come in a fixed order.
Vec3 DrawThree(float low, float high) {
    return {Random::Range(low, high), Random::Range(low, high), Random::Range(low, high)};
}

}  // namespace

float Utils::RandomSign() {
    // The result is -1 when the draw is above 0.75, since 2 * 0.75 - 1 = 0.5.
    return 2.0f * Random::Value() - 1.0f > 0.5f ? -1.0f : 1.0f;
}

Vec3 Utils::RandomDirection() {
    // A point in a cube brought to length 1, so directions near the cube's corners are likelier
    // than those along an axis.
    return Normalized(DrawThree(-1.0f, 1.0f));
}

Vec3 Utils::RandomRange(const Vec3& range) {
    return range * DrawThree(-1.0f, 1.0f);
}

Vec3 Utils::RandomPaddedRange(const Vec3& range, float padding) {
    // padding is a fraction of the range, not a distance: a range of 10 with padding 0.2 gives 2
    // to 10.
    return range * DrawThree(padding, 1.0f);
}

Vec3 Utils::Random0Range(const Vec3& range) {
    return range * DrawThree(0.0f, 1.0f);
}

Vec3 Utils::RandomDonut(float min, float max) {
    const Vec3 direction = RandomDirection();
    // The length is drawn evenly between the two radii, and negative radii count by their size.
    return direction * Random::Range(std::abs(min), std::abs(max));
}

Color Utils::RandomColor() {
    return ColorExtensions::toRGB(DrawThree(0.0f, 1.0f));
}

Vec3 Utils::RandomPosWitin(const Bounds& bounds) {
    return bounds.center + RandomRange(bounds.extents);
}

std::vector<int> Utils::PopulateIndexArray(int numElements) {
    // A negative count gives an empty list; cast directly to size_t it would become a huge size.
    std::vector<int> indexes(size_t(std::max(numElements, 0)));
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

float Utils::ClampMagnitute(float a, float magnitude) {
    // Clamp here orders its bounds, so a negative magnitude works like the positive one.
    return Clamp(a, -magnitude, magnitude);
}

float Utils::Mod(float f, float mod) {
    const float remainder = std::fmod(f, mod);
    // fmod keeps the sign of f, so a negative remainder is shifted up: Mod(-1, 5) gives -1 + 5 =
    // 4.
    return remainder < 0.0f ? remainder + mod : remainder;
}

int Utils::Mod(int f, int mod) {
    // mod must not be 0, for which integer % is undefined.
    const int remainder = f % mod;
    return remainder < 0 ? remainder + mod : remainder;
}

float Utils::Sign(float a) {
    return Approximately(a, 0.0f) ? 0.0f : ::Sign(a);
}

float Utils::SignedLerp(float a, float b, float time) {
    // A negative time blends by its size and negates the result: a = 2, b = 4, time = -0.5 gives
    // -3.
    return ::Sign(time) * ::Lerp(a, b, std::abs(time));
}

float Utils::Lerp(Vec2 minMax, float lerp) {
    return ::Lerp(minMax.x, minMax.y, lerp);
}

bool Utils::IsWithinBounds(float a, Vec2 bounds) {
    // Both bounds are included, and they may come in either order.
    return Clamp(a, bounds.x, bounds.y) == a;
}

float Utils::ComputeNotePitch(float note) {
    // 0 leaves the pitch at 1, 12 about doubles it and -12 about halves it.
    return std::pow(kSemitone, note);
}

Color Utils::ColorFromRGB(float r, float g, float b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f};
}

float Utils::SoftClampPositional(float target, float max, float dampeningDistance) {
    // Up to the knee the target passes unchanged; beyond it the excess is squeezed exponentially.
    // With max 10 and distance 2 the knee is 8, and a target of 10 gives 8 + (1 - 1/e) * 2, about
    // 9.26. A distance of 0 gives a plain clamp.
    const float knee = max - dampeningDistance;
    if (target <= knee) return target;
    return knee + (1.0f - std::exp((knee - target) / dampeningDistance)) * dampeningDistance;
}

float Utils::SoftClampPositional(float target, Vec2 minMax, float dampeningDistance) {
    return SoftClampPositional(target, minMax, Vec2(dampeningDistance));
}

float Utils::SoftClampPositional(float target, Vec2 minMax, Vec2 dampeningDistance) {
    // The lower bound is the upper case mirrored by negation: with a minimum of 0 and distance 2,
    // a target of 0 gives about 0.74. This side is tested first, so it wins where the two zones
    // overlap.
    if (target < minMax.x + dampeningDistance.x) return -SoftClampPositional(-target, -minMax.x, dampeningDistance.x);
    return SoftClampPositional(target, minMax.y, dampeningDistance.y);
}

float Utils::SoftClampDelta(float value, float delta, Vec2 minMax, float dampeningDistance) {
    const float clamped = Clamp(value + delta, minMax.x, minMax.y);
    const float overshoot = std::abs(clamped - (value + delta));
    // With value 9, delta 3, maximum 10 and distance 4, the overshoot is 2 and half of the allowed
    // step of 1 is taken: 9.5. dampeningDistance must not be 0.
    return value + (clamped - value) * (1.0f - std::min(1.0f, overshoot / dampeningDistance));
}

float Utils::SoftClamp(float value, float target, Vec2 minMax, float dampeningDistance) {
    const float clamped = Clamp(target, minMax.x, minMax.y);
    // The bound that counts is the one on the side the target lies. With value 5, target 9,
    // maximum 10 and distance 2, the factor is 0.5 and the result 7. A target on or past that
    // bound leaves value unchanged.
    const float bound = target < value ? minMax.x : minMax.y;
    return value + (clamped - value) * std::min(1.0f, std::abs(clamped - bound) / dampeningDistance);
}

Vec3 Utils::MemberWiseClamp(const Vec3& a, const Vec3& min, const Vec3& max) {
    return glm::clamp(a, min, max);
}

Vec3 Utils::MemberWiseClamp(const Vec3& a, float min, float max) {
    return glm::clamp(a, min, max);
}

Vec3 Utils::MemberWiseLerp(const Vec3& a, const Vec3& b, float l) {
    return LerpUnclamped(a, b, l);
}

Vec3 Utils::MemberWiseLerp(const Vec3& a, const Vec3& b, const Vec3& time) {
    return a + (b - a) * time;
}

int Utils::GetLonguestAxis(const Vec3& a) {
    // The larger of x and y is found first, then held against z. {-9, 1, 0} gives 1, since -9
    // counts as small.
    const int longer = GetLonguestAxis(Vec2(a));
    return a[longer] > a.z ? longer : 2;
}

int Utils::GetLonguestAxis(Vec2 a) {
    return a.x > a.y ? 0 : 1;
}

Vec3 Utils::ClampScale(const Vec3& scale) {
    return glm::max(scale, 0.0f);
}

float Utils::XZDistance(const Vec3& a, const Vec3& b) {
    return Vector3Extensions::XZDistance(a - b);
}

bool Utils::IsNan(const Vec3& vec) {
    return glm::any(glm::isnan(vec));
}

bool Utils::IsValid(const Quat& quaternion) {
    const Vec4 parts(quaternion.x, quaternion.y, quaternion.z, quaternion.w);
    // An all-zero quaternion describes no rotation and cannot be normalised. Length is not checked
    // otherwise.
    return parts != Vec4(0.0f) && !glm::any(glm::isnan(parts));
}

Vec2 Utils::ClosestPointToSegment(Vec2 segmentStart, Vec2 segmentEnd, Vec2 point) {
    const Vec2 direction = Normalized(segmentEnd - segmentStart);
    // How far along the segment the point projects. From {0, 0} to {4, 0}, the point {1, 3} gives
    // {1, 0}, while {6, 3} projects to 6, past the length of 4, and gives the end.
    const float along = Dot(point - segmentStart, direction);
    if (along < 0.0f) return segmentStart;
    return along > Distance(segmentStart, segmentEnd) ? segmentEnd : segmentStart + direction * along;
}

float Utils::SegmentToPointDistance(Vec2 segmentStart, Vec2 segmentEnd, Vec2 point) {
    return Distance(point, ClosestPointToSegment(segmentStart, segmentEnd, point));
}

float Utils::SegmentToPointDistance(Vec2 segmentStart, Vec2 segmentEnd, Vec2 point, Vec2& closestPoint) {
    closestPoint = ClosestPointToSegment(segmentStart, segmentEnd, point);
    return Distance(point, closestPoint);
}

float Utils::DistanceToRay(const Vec3& point, const Ray& ray) {
    return Vector3Extensions::DistanceToRay(point, ray);
}

Vec3 Utils::IntersectRay(const Plane& plane, const Ray& ray) {
    float distance = 0.0f;
    plane.Raycast(ray, distance);
    // The distance alone decides the point: a negative one lies behind the origin, and 0 is the
    // origin itself.
    return ray.At(distance);
}

Vec3 Utils::ProjectOnPlane(const Ray& ray, const Vec3& planeNormal, const Vec3& planePoint) {
    return IntersectRay(Plane(planeNormal, planePoint), ray);
}

bool Utils::Raycast(Collider& collider, const Ray& r) {
    return ColliderExtensions::Raycast(collider, r);
}

Bounds Utils::GetFrustrumBounds(const Camera& camera) {
    const Vec3 nearCorner = camera.ScreenToWorld({0.0f, 0.0f, camera.nearPlane});
    const Vec3 farCorner = camera.ScreenToWorld({Screen::Size(), camera.farPlane});
    // abs keeps the size positive when the camera is turned so that a far coordinate is below the
    // near one.
    return Bounds::FromSize((nearCorner + farCorner) * 0.5f, glm::abs(farCorner - nearCorner));
}

void Utils::SetColorSetOnRenderer(Renderer& renderer, std::span<const Color> colorSet) {
    static const Name kProperties[] = {"_Color1", "_Color2", "_Color3", "_Color4"};
    // Colours after the fourth are ignored; with fewer than four, the remaining properties keep
    // their values.
    for (size_t i = 0; i < std::min(colorSet.size(), std::size(kProperties)); ++i) {
        renderer.OwnMaterial().SetColor(kProperties[i], colorSet[i]);
    }
}

// The delegate is taken by value, so the coroutine keeps its own copy alive through the wait.
Task<> Utils::WaitFor(float waitForSeconds, OnSomethingDelegate onSomething) {
    co_await Wait::Seconds(waitForSeconds);
    onSomething();
}

Gradient Utils::Gradient::Lerp(const ::Gradient& a, const ::Gradient& b, float t, bool noAlpha, bool noColor) {
    std::vector<float> times;
    for (const ::Gradient* gradient : {&a, &b}) {
        const auto into = std::back_inserter(times);
        if (!noColor) std::ranges::transform(gradient->colorKeys, into, &::Gradient::ColorKey::time);
        if (!noAlpha) std::ranges::transform(gradient->alphaKeys, into, &::Gradient::AlphaKey::time);
    }
    std::ranges::sort(times);
    // unique removes just neighbouring duplicates, hence the sort before it. Keys at 0 and 1 in
    // one gradient and at 0 and 0.5 in the other give 0, 0.5 and 1.
    times.erase(std::unique(times.begin(), times.end()), times.end());

    ::Gradient blend;
    for (const float time : times) {
        // Both gradients are evaluated at each time, so one without a key there contributes its
        // value at that point.
        const Color color = ::Lerp(a.Evaluate(time), b.Evaluate(time), t);
        blend.colorKeys.push_back({color, time});
        // noAlpha and noColor choose whose key times are gathered; each time still gets both a
        // colour key and an alpha key.
        blend.alphaKeys.push_back({color.a, time});
    }
    return blend;
}

Gradient Utils::Gradient::LerpNoAlpha(const ::Gradient& a, const ::Gradient& b, float t) {
    return Lerp(a, b, t, true, false);
}

Gradient Utils::Gradient::LerpNoColor(const ::Gradient& a, const ::Gradient& b, float t) {
    return Lerp(a, b, t, false, true);
}
