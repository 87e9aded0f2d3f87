#pragma once

#include <span>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Event.h"
#include "engine/math/Geometry.h"
#include "engine/math/Gradient.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"

// Small operations that all parts of the game use.
namespace Utils {

using OnSomethingDelegate = Delegate<>;

// Random draws

// Biased: +1 three times in four.
float RandomSign();
Vec3 RandomDirection();
Vec3 RandomRange(const Vec3& range);
Vec3 RandomPaddedRange(const Vec3& range, float padding);
Vec3 Random0Range(const Vec3& range);
Vec3 RandomDonut(float min, float max);
Color RandomColor();
Vec3 RandomPosWitin(const Bounds& bounds);
std::vector<int> PopulateIndexArray(int numElements);

// Throws std::out_of_range for an empty list.
template <class List>
decltype(auto) GetRandomElement(List& list) {
    if (std::empty(list)) throw std::out_of_range("A random element of an empty list was asked for");
    return list[size_t(Random::Range(0, int(std::size(list))))];
}

template <class List>
void SwapElements(List& list, int indexA, int indexB) {
    std::swap(list[size_t(indexA)], list[size_t(indexB)]);
}

template <class List>
void RandomizeOrder(List& list) {
    for (int i = int(std::size(list)) - 1; i > 0; --i) {
        SwapElements(list, i, Random::Range(0, i + 1));
    }
}

// Both indexes are included; one that is out of range means that end of the list.
template <class List>
void ShuffleList(List& list, int fromIndex = 0, int toIndex = -1) {
    const int last = int(std::size(list)) - 1;
    if (toIndex < 0 || toIndex > last) toIndex = last;
    for (int i = std::max(fromIndex, 0); i <= toIndex; ++i) {
        SwapElements(list, i, Random::Range(i, toIndex + 1));
    }
}

template <class List>
void ShuffleArray(List& arr, int fromIndex = 0, int toIndex = -1) {
    ShuffleList(arr, fromIndex, toIndex);
}

template <class T>
std::vector<T> StupidAdd(std::vector<T> array, std::type_identity_t<T> newElement) {
    array.push_back(std::move(newElement));
    return array;
}

// Numbers

constexpr float Remap(float value, float originalMin, float originalMax, float targetMin, float targetMax) {
    return (value - originalMin) / (originalMax - originalMin) * (targetMax - targetMin) + targetMin;
}
constexpr float RemapClamped(float value, float originalMin, float originalMax, float targetMin, float targetMax) {
    return ::Clamp(Remap(value, originalMin, originalMax, targetMin, targetMax), targetMin, targetMax);
}
// The bounds may come in either order.
constexpr float Clamp(float value, float a, float b) {
    return ::Clamp(value, std::min(a, b), std::max(a, b));
}
// For indexes: `max` is excluded.
constexpr int Clamp(int a, int min, int max) {
    return a < min ? min : std::min(a, max - 1);
}
float ClampMagnitute(float a, float magnitude);
// Never negative for a positive `mod`.
float Mod(float f, float mod);
int Mod(int f, int mod);
// 0 for zero.
float Sign(float a);
float SignedLerp(float a, float b, float time);
float Lerp(Vec2 minMax, float lerp);
bool IsWithinBounds(float a, Vec2 bounds);
float ComputeNotePitch(float note);
Color ColorFromRGB(float r, float g, float b);
constexpr LayerMask EnumToMask(int a) {
    return LayerBit(a & 31);
}
constexpr bool IsLayerInMask(int layer, LayerMask mask) {
    return (mask & EnumToMask(layer)) != 0;
}
constexpr bool IsInMask(LayerMask mask, int layer) {
    return IsLayerInMask(layer, mask);
}

// Soft clamps

// Within the dampening distance of a bound, these creep towards it without ever arriving.
float SoftClampPositional(float target, float max, float dampeningDistance);
float SoftClampPositional(float target, Vec2 minMax, float dampeningDistance);
float SoftClampPositional(float target, Vec2 minMax, Vec2 dampeningDistance);
// The step shrinks to nothing as it would overshoot a bound by the dampening distance.
float SoftClampDelta(float value, float delta, Vec2 minMax, float dampeningDistance);
float SoftClamp(float value, float target, Vec2 minMax, float dampeningDistance);

// Vectors

inline Vec2 MemberWiseDivision(Vec2 a, Vec2 b) {
    return a / b;
}
inline Vec3 MemberWiseDivision(const Vec3& a, const Vec3& b) {
    return a / b;
}
inline Vec2 MemberWiseAbs(Vec2 a) {
    return glm::abs(a);
}
inline Vec3 MemberWiseAbs(const Vec3& a) {
    return glm::abs(a);
}
Vec3 MemberWiseClamp(const Vec3& a, const Vec3& min, const Vec3& max);
Vec3 MemberWiseClamp(const Vec3& a, float min, float max);
// Unclamped.
Vec3 MemberWiseLerp(const Vec3& a, const Vec3& b, float l);
Vec3 MemberWiseLerp(const Vec3& a, const Vec3& b, const Vec3& time);
// By signed value; ties go to the later axis.
int GetLonguestAxis(const Vec3& a);
int GetLonguestAxis(Vec2 a);
Vec3 ClampScale(const Vec3& scale);
float XZDistance(const Vec3& a, const Vec3& b);
bool IsNan(const Vec3& vec);
bool IsValid(const Quat& quaternion);

// Geometry

Vec2 ClosestPointToSegment(Vec2 segmentStart, Vec2 segmentEnd, Vec2 point);
float SegmentToPointDistance(Vec2 segmentStart, Vec2 segmentEnd, Vec2 point);
float SegmentToPointDistance(Vec2 segmentStart, Vec2 segmentEnd, Vec2 point, Vec2& closestPoint);
float DistanceToRay(const Vec3& point, const Ray& ray);
// Also behind the ray; its origin when it is parallel.
Vec3 IntersectRay(const Plane& plane, const Ray& ray);
Vec3 ProjectOnPlane(const Ray& ray, const Vec3& planeNormal, const Vec3& planePoint);
bool Raycast(Collider& collider, const Ray& r);
// From the near bottom-left corner of the view to its far top-right one.
Bounds GetFrustrumBounds(const Camera& camera);

// The scene

template <class T>
T& InstantiateAndParent(const Template<T>& prefab, Node* transform) {
    return prefab.Instantiate(transform);
}

// Null for a child without one.
template <class T>
std::vector<T*> GetComponentsInImmediateChildren(const Node& pivot) {
    std::vector<T*> found;
    for (const Node* child : pivot.Children()) {
        found.push_back(child->Get<T>());
    }
    return found;
}

// Gives the destination's T, added if need be, the named fields of the original:
// CopyComponent(box, node, &BoxCollider::center, &BoxCollider::size).
template <class T, class... Fields>
T& CopyComponent(const T& original, Node& destination, Fields... fields) {
    T* copy = nullptr;
    Build([&] {
        copy = &destination.GetOrAdd<T>();
        ((copy->*fields = original.*fields), ...);
        copy->SetEnabled(original.Enabled());
    });
    return *copy;
}

// "_Color1" to "_Color4".
void SetColorSetOnRenderer(Renderer& renderer, std::span<const Color> colorSet);
Task<> WaitFor(float waitForSeconds, OnSomethingDelegate onSomething);

// The result has a key wherever either has one, of the kinds that are not left out.
namespace Gradient {
::Gradient Lerp(const ::Gradient& a, const ::Gradient& b, float t, bool noAlpha = false, bool noColor = false);
::Gradient LerpNoAlpha(const ::Gradient& a, const ::Gradient& b, float t);
::Gradient LerpNoColor(const ::Gradient& a, const ::Gradient& b, float t);
}  // namespace Gradient

}  // namespace Utils
