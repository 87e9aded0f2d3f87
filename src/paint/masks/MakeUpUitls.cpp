/*
 * Samples evenly spaced points on a circle, snaps each to the nearest mesh vertex, and can draw
 * the vertices found as thin triangles. No state is kept between calls. The indices belong to the
 * mesh they were found in, so drawing needs that same mesh.
 */
#include "paint/masks/MakeUpUitls.h"

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace MakeUpUitls {

int FindCloestVertex(std::span<const Vec3> vertices, const Vec3& position) {
    // Squared lengths sort in the same order as lengths, which spares the square root.
    const auto distance = [&](const Vec3& vertex) { return LengthSquared(vertex - position); };
    return int(std::ranges::min_element(vertices, {}, distance) - vertices.begin());
}

std::vector<int> GetOuterVerticeIndexes(const Mesh& mesh, const Vec3& middle, float searchRadius, int searchPoints) {
    std::vector<int> indices;
    for (int i = 0; i < searchPoints; ++i) {
        // Four points give 0, 90, 180 and 270 degrees; the full turn is left out, as it would
        // repeat the first.
        const float angle = 2.0f * kPi / float(searchPoints) * float(i);
        const Vec3 point = middle + Vec3(std::cos(angle), std::sin(angle), 0.0f) * searchRadius;
        const int nearest = FindCloestVertex(mesh.Positions(), point);
        // On a coarse mesh neighbouring points can snap to one vertex, so the result may be
        // shorter than searchPoints.
        if (std::ranges::find(indices, nearest) == indices.end()) indices.push_back(nearest);
    }
    return indices;
}

void DrawOuterVerticies(std::span<const int> indices, const Mesh& mesh, const Node& node) {
    constexpr Vec3 kRay = kForward * 0.1f;
    constexpr Vec3 kHalfWidth(0.003f, 0.003f, 0.0f);

    std::vector<Vec3> positions;
    std::vector<int> triangles;
    for (const int index : indices) {
        const Vec3 start = node.PointToWorld(mesh.Positions().at(size_t(index)));
        for (const Vec3& corner : {start - kHalfWidth, start + kHalfWidth, start + kRay}) {
            // No corner is shared, so the indices simply count up: the second ray uses 3, 4 and 5.
            triangles.push_back(int(positions.size()));
            positions.push_back(corner);
        }
    }
    Node& rays = Node::Create("OuterVertices");
    MeshRenderer& renderer = rays.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>();
    renderer.mesh->SetPositions(positions);
    renderer.mesh->SetTriangles(triangles);
    renderer.tint = Color(0.0f, 0.0f, 1.0f);
    rays.Destroy();
}

}  // namespace MakeUpUitls
