#include "character/colliders/FigureCollider.h"

#include "character/Character.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/ribbon/HairRenderer.h"
#include "hair/strand/Hair.h"

namespace {

// Positive when `p` lies to the left of the way from `a` to `b`.
float Side(Vec2 a, Vec2 b, Vec2 p) {
    const Vec2 along = b - a, to = p - a;
    return along.x * to.y - along.y * to.x;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float turn = Side(a, b, c);
    if (turn == 0.0f) return false;
    return Side(a, b, p) * turn >= 0.0f && Side(b, c, p) * turn >= 0.0f && Side(c, a, p) * turn >= 0.0f;
}

// Each pair of vertices crosses the ribbon; two pairs in a row make a quad.
bool OnRibbon(Vec2 p, std::span<const Vec3> vertices) {
    for (size_t i = 0; i + 3 < vertices.size(); i += 2) {
        const Vec2 a(vertices[i]), b(vertices[i + 1]), c(vertices[i + 2]), d(vertices[i + 3]);
        if (InTriangle(p, a, b, c) || InTriangle(p, c, b, d)) return true;
    }
    return false;
}

// Whether the strand is drawn, and its ribbon has been made.
bool Shows(const Hair& hair) {
    const CustomLineRenderer* line = hair.customLineRenderer;
    return !hair.isVisuallyRemoved && line && !line->isInvisible && line->hairRenderer && line->hairRenderer->character;
}

}  // namespace

Bounds FigureCollider::ShapeBounds() const {
    Bounds bounds{GetNode().Position(), {}};
    for (const Collider* part : parts)
        bounds.Include(part->WorldBounds());
    if (!character) return bounds;
    for (const Hair* hair : character->characterHairs->hairs) {
        if (!Shows(*hair)) continue;
        for (const Vec3& vertex : hair->customLineRenderer->Vertices())
            bounds.Include(hair->GetNode().PointToWorld(vertex));
    }
    return bounds;
}

std::optional<RayHit> FigureCollider::Intersect(const Ray& ray) const {
    std::optional<RayHit> nearest;
    for (Collider* part : parts) {
        const std::optional<RayHit> hit = part->Raycast(ray);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = RayHit{.distance = hit->distance};
    }
    const std::optional<float> strand = HitStrands(ray);
    if (strand && (!nearest || *strand < nearest->distance)) nearest = RayHit{.distance = *strand};
    if (nearest) nearest->normal = -ray.direction;
    return nearest;
}

// A strand lies flat in its node's plane, at the depth of its vertices, so the ray is met there in the node's space.
// The direction stays unnormalised, so that the distance along it is the world's.
std::optional<float> FigureCollider::HitStrands(const Ray& ray) const {
    if (!character) return {};
    std::optional<float> nearest;
    for (const Hair* hair : character->characterHairs->hairs) {
        if (!Shows(*hair)) continue;
        const std::span<const Vec3> vertices = hair->customLineRenderer->Vertices();
        const Mat4 toLocal = hair->GetNode().WorldToLocal();
        const Vec3 origin = TransformPoint(toLocal, ray.origin);
        const Vec3 direction = TransformVector(toLocal, ray.direction);
        if (direction.z == 0.0f) continue;
        const float distance = (vertices.front().z - origin.z) / direction.z;
        if (distance < 0.0f || (nearest && *nearest <= distance)) continue;
        if (OnRibbon(Vec2(origin + direction * distance), vertices)) nearest = distance;
    }
    return nearest;
}
