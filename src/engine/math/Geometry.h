#pragma once

#include <optional>

#include "engine/math/Math.h"

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  // unit length

    Ray() = default;
    Ray(const Vec3& from, const Vec3& towards) : origin(from), direction(Normalized(towards)) {}
    [[nodiscard]] Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = kForward;
    float offset = 0.0f;  // Dot(normal, p) + offset is 0 on the plane

    Plane() = default;
    Plane(const Vec3& facing, const Vec3& point) : normal(Normalized(facing)), offset(-Dot(normal, point)) {}

    // True when the plane lies ahead. `distance` is set either way: negative behind, 0 when parallel.
    bool Raycast(const Ray& ray, float& distance) const;
    [[nodiscard]] float DistanceTo(const Vec3& point) const { return Dot(normal, point) + offset; }
};

// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size

    static Bounds FromSize(const Vec3& center, const Vec3& size) { return {center, size * 0.5f}; }
    static Bounds FromCorners(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    [[nodiscard]] Vec3 Min() const { return center - extents; }
    [[nodiscard]] Vec3 Max() const { return center + extents; }
    [[nodiscard]] Vec3 Size() const { return extents * 2.0f; }
    [[nodiscard]] bool Contains(const Vec3& point) const;
    [[nodiscard]] bool Intersects(const Bounds& other) const;
    [[nodiscard]] Vec3 ClosestPoint(const Vec3& point) const;
    // The distance at which the ray enters; negative when it starts inside.
    [[nodiscard]] std::optional<float> Raycast(const Ray& ray) const;
    // The box around this box once transformed.
    [[nodiscard]] Bounds Transformed(const Mat4& matrix) const;

    void Include(const Vec3& point);
    void Include(const Bounds& other);
};

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};
