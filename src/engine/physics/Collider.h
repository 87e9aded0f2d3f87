#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/LiveComponent.h"
#include "engine/scene/Node.h"

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
    Vec2 uv;  // of a mesh collider's first UV set, not wrapped into 0..1
};

// A shape for rays to hit. It follows its node at once. One that is not live is never hit and has empty bounds, and a
// ray that starts inside one misses it.
class Collider : public LiveComponent<Collider> {
public:
    // The nearest hit on any collider of these layers.
    static std::optional<RayHit> RaycastScene(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask layers = kAllLayers);
    // One hit for each collider, nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kAllLayers);

    [[nodiscard]] std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kInfinity);
    [[nodiscard]] Bounds WorldBounds() const;
    // The point itself when it is inside. A mesh collider answers for its bounds.
    [[nodiscard]] virtual Vec3 ClosestPoint(const Vec3& point) const { return ShapeBounds().ClosestPoint(point); }

protected:
    [[nodiscard]] virtual Bounds ShapeBounds() const = 0;
    // Fills in distance, normal and uv.
    [[nodiscard]] virtual std::optional<RayHit> Intersect(const Ray& ray) const = 0;
};

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& boxSize, const Vec3& boxCenter = {}) : center(boxCenter), size(boxSize) {}
    [[nodiscard]] Vec3 ClosestPoint(const Vec3& point) const override;

    Vec3 center;
    Vec3 size{1.0f};

protected:
    [[nodiscard]] Bounds ShapeBounds() const override;
    [[nodiscard]] std::optional<RayHit> Intersect(const Ray& ray) const override;
};

// Stays round: its radius follows the node's largest scale.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float sphereRadius, const Vec3& sphereCenter = {})
        : center(sphereCenter), radius(sphereRadius) {}
    [[nodiscard]] Vec3 ClosestPoint(const Vec3& point) const override;

    Vec3 center;
    float radius = 0.5f;

protected:
    [[nodiscard]] Bounds ShapeBounds() const override;
    [[nodiscard]] std::optional<RayHit> Intersect(const Ray& ray) const override;
};

// Hit from either side. It tests every triangle of the mesh as it is now, so keep it small.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> mesh;

protected:
    [[nodiscard]] Bounds ShapeBounds() const override;
    [[nodiscard]] std::optional<RayHit> Intersect(const Ray& ray) const override;
};
