#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"

// A node's pose as the main thread last saw it, for the hair worker, which may not touch nodes.
struct SafeTransform {
    // Main thread only.
    void Update(const Node& node);

    [[nodiscard]] Vec3 TransformPoint(const Vec3& p) const { return ::TransformPoint(localToWorldMatrix, p); }
    [[nodiscard]] Vec3 InverseTransformPoint(const Vec3& p) const { return ::TransformPoint(worldToLocalMatrix, p); }
    // These two scale as well as turn.
    [[nodiscard]] Vec3 TransformDirection(const Vec3& d) const { return TransformVector(localToWorldMatrix, d); }
    [[nodiscard]] Vec3 InverseTransformDirection(const Vec3& d) const { return TransformVector(worldToLocalMatrix, d); }

    Mat4 localToWorldMatrix{0.0f};
    Mat4 worldToLocalMatrix{0.0f};
    Vec3 position;
    Quat rotation;
};
