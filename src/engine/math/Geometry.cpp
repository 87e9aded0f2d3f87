/*
 * Answers ray, overlap and containment queries for planes and axis-aligned boxes, and grows or
 * transforms the boxes. Boxes are held as centre and half size, so most tests compare an absolute
 * offset with the extents, and touching counts as inside.
 */
#include "engine/math/Geometry.h"

bool Plane::Raycast(const Ray& ray, float& distance) const {
    const float approach = Dot(ray.direction, normal);
    distance = Approximately(approach, 0.0f) ? 0.0f : -DistanceTo(ray.origin) / approach;
    return distance > 0.0f;
}

bool Bounds::Contains(const Vec3& point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

Vec3 Bounds::ClosestPoint(const Vec3& point) const {
    return glm::min(glm::max(point, Min()), Max());
}

// Each axis gives the stretch of the ray between two opposite faces, and the box is hit where all
// three overlap. A centre 10 ahead with extent 1 gives 9 to 11.
std::optional<float> Bounds::Raycast(const Ray& ray) const {
    float enter = -kInfinity;
    float leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        if (ray.direction[axis] == 0.0f) {
            if (std::abs(offset) > extents[axis]) return {};
            continue;
        }
        const float middle = offset / ray.direction[axis];
        const float half = std::abs(extents[axis] / ray.direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    if (enter > leave || leave < 0.0f) return {};
    return enter;
}

// Adding the absolute transformed half-axes covers every corner: extents of 1 turned 45 degrees
// about y reach 1.414 along x and z.
Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec4 reach =
        glm::abs(matrix[0] * extents.x) + glm::abs(matrix[1] * extents.y) + glm::abs(matrix[2] * extents.z);
    return {TransformPoint(matrix, center), Vec3(reach)};
}

void Bounds::Include(const Vec3& point) {
    *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Include(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}
