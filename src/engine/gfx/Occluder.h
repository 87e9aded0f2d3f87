#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/LiveComponent.h"

class Camera;

// A disc of its node's xy plane through which nothing shows, such as a pane of frosted glass drawn opaque. It draws
// nothing itself; cameras that draw its node's layer leave out the triangles that lie wholly behind it. A software
// renderer pays for every pixel that it rasterises, even those that the depth test then throws away.
class Occluder : public LiveComponent<Occluder> {
public:
    float radius = 0.5f;  // in the node's units
};

// What the live occluders hide from one camera, in its view space: a point is hidden when it lies behind a disc, and
// within that disc's outline as the camera sees it.
class Occlusion {
public:
    explicit Occlusion(const Camera& camera);

    [[nodiscard]] bool Empty() const { return _discs.empty(); }
    [[nodiscard]] bool Hides(const Vec3& viewPoint) const { return HidingDiscs(viewPoint) != 0; }
    // All of the box, which is in view space.
    [[nodiscard]] bool Hides(const Bounds& viewBounds) const;
    // Whether some of the box may be hidden. A box that lies in front of the camera's plane and behind it is.
    [[nodiscard]] bool MayHide(const Bounds& viewBounds) const;
    // The triangles of `triangles`, over `positions` moved into view space by `viewFromMesh`, that are not wholly
    // hidden, into `kept`. A triangle and a disc as seen are both convex, so a triangle whose corners are all behind
    // one disc is wholly behind it. An index outside `positions` is kept, for the mesh to report.
    void KeepShown(std::span<const Vec3> positions, std::span<const int> triangles, const Mat4& viewFromMesh,
                   std::vector<int>& kept) const;

private:
    struct Disc {
        Vec2 center;  // in the camera's slopes, x / z and y / z; for an orthographic camera, x and y
        float radius;
        float depth;  // of its farthest point
    };

    [[nodiscard]] Vec2 Slope(const Vec3& viewPoint) const;
    [[nodiscard]] std::array<Vec2, 8> SlopesOfCorners(const Bounds& viewBounds) const;
    // One bit for each of `_discs`.
    [[nodiscard]] uint32_t HidingDiscs(const Vec3& viewPoint) const;

    bool _orthographic;
    std::vector<Disc> _discs;
};
