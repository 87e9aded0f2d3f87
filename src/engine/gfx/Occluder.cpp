#include "engine/gfx/Occluder.h"

#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"

namespace {

// A disc seen at a slant is an ellipse; its outline is followed this closely.
constexpr int kOutlinePoints = 24;
// Points this little behind a disc are taken to lie on it, as what is drawn on the glass does.
constexpr float kOnTheDisc = 1e-4f;
// As many as a mask of them holds.
constexpr size_t kMostDiscs = 32;

float DistanceToLine(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float length = Length(along);
    if (length == 0.0f) return Length(point - a);
    return std::abs(along.x * (point.y - a.y) - along.y * (point.x - a.x)) / length;
}

}  // namespace

Occlusion::Occlusion(const Camera& camera) : _orthographic(camera.orthographic) {
    const Mat4 view = camera.ViewMatrix();
    for (const Occluder* occluder : Occluder::Live()) {
        const Node& node = occluder->GetNode();
        if (!(camera.layers & LayerBit(node.layer))) continue;

        // The outline as the camera sees it is convex, and so holds the largest circle around the centre that stays
        // inside all of the polygon through its points.
        const Vec3 center = TransformPoint(view, node.Position());
        if (!_orthographic && center.z <= camera.nearPlane) continue;
        std::array<Vec2, kOutlinePoints> outline;
        float depth = center.z;
        bool inFront = true;
        for (int i = 0; i < kOutlinePoints; ++i) {
            const float angle = 2.0f * kPi * float(i) / float(kOutlinePoints);
            const Vec3 edge = TransformPoint(view, node.PointToWorld({occluder->radius * std::cos(angle),
                                                                      occluder->radius * std::sin(angle), 0.0f}));
            inFront = inFront && (_orthographic || edge.z > camera.nearPlane);
            depth = std::max(depth, edge.z);
            outline[size_t(i)] = Slope(edge);
        }
        if (!inFront) continue;
        Disc disc{Slope(center), std::numeric_limits<float>::max(), depth};
        for (int i = 0; i < kOutlinePoints; ++i) {
            disc.radius = std::min(
                disc.radius, DistanceToLine(disc.center, outline[size_t(i)], outline[size_t(i + 1) % kOutlinePoints]));
        }
        if (disc.radius > 0.0f && _discs.size() < kMostDiscs) _discs.push_back(disc);
    }
}

Vec2 Occlusion::Slope(const Vec3& viewPoint) const {
    return _orthographic ? Vec2(viewPoint) : Vec2(viewPoint) / viewPoint.z;
}

uint32_t Occlusion::HidingDiscs(const Vec3& viewPoint) const {
    uint32_t discs = 0;
    for (size_t i = 0; i < _discs.size(); ++i) {
        const Disc& disc = _discs[i];
        if (viewPoint.z > disc.depth + kOnTheDisc && Length(Slope(viewPoint) - disc.center) < disc.radius) {
            discs |= 1u << i;
        }
    }
    return discs;
}

std::array<Vec2, 8> Occlusion::SlopesOfCorners(const Bounds& viewBounds) const {
    const Vec3 low = viewBounds.Min(), high = viewBounds.Max();
    std::array<Vec2, 8> slopes;
    for (int corner = 0; corner < 8; ++corner) {
        slopes[size_t(corner)] =
            Slope({corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z});
    }
    return slopes;
}

bool Occlusion::Hides(const Bounds& viewBounds) const {
    const float nearest = viewBounds.Min().z;
    if (!_orthographic && nearest <= 0.0f) return false;
    const std::array<Vec2, 8> corners = SlopesOfCorners(viewBounds);
    return std::ranges::any_of(_discs, [&](const Disc& disc) {
        return nearest > disc.depth + kOnTheDisc &&
               std::ranges::all_of(corners, [&](Vec2 corner) { return Length(corner - disc.center) < disc.radius; });
    });
}

bool Occlusion::MayHide(const Bounds& viewBounds) const {
    const float farthest = viewBounds.Max().z;
    if (!_orthographic && viewBounds.Min().z <= 0.0f) return farthest > 0.0f;
    const std::array<Vec2, 8> corners = SlopesOfCorners(viewBounds);
    Vec2 low = corners[0], high = corners[0];
    for (Vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return std::ranges::any_of(_discs, [&](const Disc& disc) {
        const Vec2 nearestInBox = glm::clamp(disc.center, low, high);
        return farthest > disc.depth + kOnTheDisc && Length(nearestInBox - disc.center) < disc.radius;
    });
}

void Occlusion::KeepShown(std::span<const Vec3> positions, std::span<const int> triangles, const Mat4& viewFromMesh,
                          std::vector<int>& kept) const {
    // For each vertex, the discs that hide it. A triangle is hidden when one disc hides all three of its corners.
    static std::vector<uint32_t> hiding;
    hiding.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        hiding[i] = HidingDiscs(TransformPoint(viewFromMesh, positions[i]));
    }
    const auto discsOf = [&](int vertex) { return size_t(vertex) < hiding.size() ? hiding[size_t(vertex)] : 0u; };
    kept.clear();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (discsOf(a) & discsOf(b) & discsOf(c)) continue;
        kept.insert(kept.end(), {a, b, c});
    }
}
