/*
 * Answers ray and closest-point queries against box, sphere and mesh colliders. A scene query
 * filters the live colliders by layer and calls Raycast on each, which leaves the geometry to the
 * shape's Intersect and then checks the range and fills in the collider and the point. Boxes and
 * meshes are tested in the node's space, spheres in the world's. Ray directions should have unit
 * length, as the sphere test and distances in world units depend on it.
 */
#include "engine/physics/Collider.h"

#include "engine/gfx/Mesh.h"

namespace {

// The largest axis wins, as a sphere stays round under uneven scale: a radius of 0.5 scaled by (1,
// -3, 2) gives 1.5.
float WorldRadius(const Node& node, float radius) {
    const Vec3 scale = glm::abs(node.WorldScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

// The ray in a node's space, with its direction left unnormalised so that distances along it stay the world's.
Ray ToLocal(const Node& node, const Ray& ray) {
    const Mat4 toLocal = node.WorldToLocal();
    Ray local;
    local.origin = TransformPoint(toLocal, ray.origin);
    // On a node scaled by 2, a unit direction becomes 0.5 long, so a face 3 local units away is
    // met at 6, its distance in the world.
    local.direction = TransformVector(toLocal, ray.direction);
    return local;
}

// Moeller and Trumbore's test: the weights of the second and third corners, and the distance.
std::optional<Vec3> HitTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c) {
    // A little over the edges, so that no ray slips between two triangles.
    constexpr float kSlack = 1e-5f;
    const Vec3 across = Cross(ray.direction, c - a);
    const float determinant = Dot(b - a, across);
    // Zero means that the ray runs parallel to the triangle or that the triangle has no area.
    // Either sign passes, so both sides can be hit.
    if (determinant == 0.0f) return {};
    const Vec3 offset = ray.origin - a;
    const Vec3 up = Cross(offset, b - a);
    const Vec3 hit = Vec3(Dot(offset, across), Dot(ray.direction, up), Dot(c - a, up)) / determinant;
    if (hit.x >= -kSlack && hit.y >= -kSlack && hit.x + hit.y <= 1.0f + kSlack && hit.z >= 0.0f) return hit;
    return {};
}

}  // namespace

std::optional<RayHit> Collider::RaycastScene(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layers);
    if (hits.empty()) return {};
    return hits.front();
}

std::vector<RayHit> Collider::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    for (Collider* collider : Live()) {
        if (!(layers & LayerBit(collider->GetNode().layer))) continue;
        if (const std::optional<RayHit> hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    // RaycastScene relies on this order for its nearest hit. Colliders at equal distances keep
    // their order in Live().
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!IsLive()) return {};
    std::optional<RayHit> hit = Intersect(ray);
    // Written as a negated range so that a NaN distance is a miss too. Intersect may return a
    // negative distance: a ray from the centre of a sphere of radius 1 gets -1 and is refused
    // here.
    if (!hit || !(hit->distance >= 0.0f && hit->distance <= maxDistance)) return {};
    hit->collider = this;
    hit->point = ray.At(hit->distance);
    return hit;
}

Bounds Collider::WorldBounds() const {
    return IsLive() ? ShapeBounds() : Bounds{GetNode().Position(), {}};
}

Vec3 BoxCollider::ClosestPoint(const Vec3& point) const {
    const Bounds box = Bounds::FromSize(center, glm::abs(size));
    const Vec3 local = GetNode().PointToLocal(point);
    // A point inside is returned as it came, which spares it the rounding of a trip through local
    // space.
    return box.Contains(local) ? point : GetNode().PointToWorld(box.ClosestPoint(local));
}

Bounds BoxCollider::ShapeBounds() const {
    return Bounds::FromSize(center, size).Transformed(GetNode().LocalToWorld());
}

std::optional<RayHit> BoxCollider::Intersect(const Ray& ray) const {
    const Bounds box = Bounds::FromSize(center, glm::abs(size));
    const Ray local = ToLocal(GetNode(), ray);
    const std::optional<float> distance = box.Raycast(local);
    if (!distance) return {};

    const Vec3 offset = local.At(*distance) - center;
    const Vec3 gap = box.extents - glm::abs(offset);
    // Rounding may leave the hit slightly off the face, so the axis with the smallest gap is
    // taken. With extents of 1 and an offset of (0.2, -1, 0.4) the gaps are (0.8, 0, 0.6), which
    // picks y. The normal then points against the ray along that axis.
    const int axis = gap.z <= gap.x && gap.z <= gap.y ? 2 : gap.y <= gap.x ? 1 : 0;
    Vec3 normal;
    normal[axis] = -Sign(local.direction[axis]);
    return RayHit{.normal = GetNode().DirectionToWorld(normal), .distance = *distance};
}

Vec3 SphereCollider::ClosestPoint(const Vec3& point) const {
    const Vec3 middle = GetNode().PointToWorld(center);
    const float reach = WorldRadius(GetNode(), radius);
    return Distance(point, middle) <= reach ? point : middle + Normalized(point - middle) * reach;
}

Bounds SphereCollider::ShapeBounds() const {
    return {GetNode().PointToWorld(center), Vec3(WorldRadius(GetNode(), radius))};
}

std::optional<RayHit> SphereCollider::Intersect(const Ray& ray) const {
    const Bounds ball = ShapeBounds();
    const float along = Dot(ball.center - ray.origin, ray.direction);
    // Pythagoras at the point of the ray nearest to the centre: with radius 1, passing 0.6 from
    // the centre leaves 0.64, so half the chord is 0.8 and an `along` of 5 gives a distance of
    // 4.2. A ray that only touches counts as a miss.
    const float halfChordSquared = ball.extents.x * ball.extents.x - LengthSquared(ray.At(along) - ball.center);
    if (halfChordSquared <= 0.0f) return {};
    const float distance = along - std::sqrt(halfChordSquared);
    return RayHit{.normal = Normalized(ray.At(distance) - ball.center), .distance = distance};
}

Bounds MeshCollider::ShapeBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetNode().LocalToWorld());
}

std::optional<RayHit> MeshCollider::Intersect(const Ray& ray) const {
    if (!mesh) return {};
    const Ray local = ToLocal(GetNode(), ray);
    const std::vector<Vec3>& points = mesh->Positions();
    const std::vector<Vec2>& uvs = mesh->Uvs();
    const std::vector<int>& triangles = mesh->Triangles();

    std::optional<RayHit> nearest;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const size_t a = size_t(triangles[i]), b = size_t(triangles[i + 1]), c = size_t(triangles[i + 2]);
        const std::optional<Vec3> hit = HitTriangle(local, points[a], points[b], points[c]);
        if (!hit || (nearest && nearest->distance <= hit->z)) continue;
        // The normal follows the winding of the corners and is not turned towards the ray, so a
        // hit from behind gets one that points away from its origin.
        const Vec3 normal = Cross(points[b] - points[a], points[c] - points[a]);
        nearest = {.normal = GetNode().DirectionToWorld(glm::normalize(normal)), .distance = hit->z};
        // Needs one uv for each vertex. Weights of 0.25 and 0.5 for the second and third corners
        // leave 0.25 for the first.
        if (uvs.size() == points.size()) nearest->uv = uvs[a] + (uvs[b] - uvs[a]) * hit->x + (uvs[c] - uvs[a]) * hit->y;
    }
    return nearest;
}
