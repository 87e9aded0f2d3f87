/*
 * Copies a mesh's channels into vectors shared by the whole file, and computes tangents from
 * positions, normals and uvs. Each getter returns a reference to its own vector, so the next call
 * of that getter replaces what an earlier reference shows, and changes made through it do not
 * reach the mesh.
 */
#include "render/mesh/MeshUtils.h"

#include "engine/gfx/Mesh.h"

namespace MeshUtils {
namespace {

std::vector<Vec3> vertices;
std::vector<Vec3> normals;
std::vector<Vec4> tangents;
std::vector<Color32> colors;
std::vector<Vec2> uvs;
std::vector<int> triangles;

template <class T>
std::vector<T>& Refill(std::vector<T>& shared, const std::vector<T>& channel, size_t capacity = BUFFER_SIZE) {
    shared.reserve(capacity);
    return shared = channel;
}

// Larger triangles count for more.
void AddTangentOf(const Mesh& mesh, std::span<const int> corners) {
    const auto edge = [&](const auto& channel, size_t to) { return channel[corners[to]] - channel[corners[0]]; };
    const Vec3 first = edge(mesh.Positions(), 1), second = edge(mesh.Positions(), 2);
    const Vec2 firstUv = edge(mesh.Uvs(), 1), secondUv = edge(mesh.Uvs(), 2);
    // Keeps `alongU` pointing towards growing u where the uvs are mirrored; the handedness added
    // to w is then negative.
    const float winding = Sign(firstUv.x * secondUv.y - secondUv.x * firstUv.y);
    const Vec3 alongU = (first * secondUv.y - second * firstUv.y) * winding;
    const Vec3 alongV = (second * firstUv.x - first * secondUv.x) * winding;
    for (const int corner : corners) {
        tangents[corner] += Vec4(alongU, Dot(Cross(mesh.Normals()[corner], alongU), alongV));
    }
}

}  // namespace

std::vector<Vec3>& GetVertices(const Mesh& mesh) {
    return Refill(vertices, mesh.Positions());
}

std::vector<Vec3>& GetNormals(const Mesh& mesh) {
    return Refill(normals, mesh.Normals());
}

std::vector<Vec4>& GetTangents(const Mesh& mesh) {
    const size_t count = mesh.Positions().size();
    tangents.reserve(BUFFER_SIZE);
    tangents.clear();
    // Without a normal and a uv for each vertex the result is empty.
    if (mesh.Normals().size() != count || mesh.Uvs().size() != count) return tangents;

    // Starts from zero because each triangle adds to its corners.
    tangents.resize(count, Vec4(0.0f));
    for (size_t i = 0; i + 2 < mesh.Triangles().size(); i += 3) {
        AddTangentOf(mesh, std::span(mesh.Triangles()).subspan(i, 3));
    }
    for (size_t i = 0; i < count; ++i) {
        // Takes out the part along the normal: a sum of (3, 0, 4) with normal (0, 0, 1) becomes
        // (1, 0, 0).
        const Vec3 sum(tangents[i]), normal = mesh.Normals()[i];
        tangents[i] = Vec4(Normalized(sum - normal * Dot(sum, normal)), Sign(tangents[i].w));
    }
    return tangents;
}

std::vector<Color32>& GetColors(const Mesh& mesh) {
    return Refill(colors, mesh.Colors());
}

std::vector<Vec2>& GetUVs(const Mesh& mesh) {
    return Refill(uvs, mesh.Uvs());
}

std::vector<int>& GetTriangles(const Mesh& mesh) {
    return Refill(triangles, mesh.Triangles(), 3 * BUFFER_SIZE);
}

}  // namespace MeshUtils
