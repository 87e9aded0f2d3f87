#include "render/mesh/MeshUtils.h"

#include "engine/gfx/Mesh.h"

namespace MeshUtils {
namespace {

std::vector<Vec3> vertices;
std::vector<Vec3> normals;
std::vector<Color32> colors;
std::vector<Vec2> uvs;
std::vector<int> triangles;

template <class T>
std::vector<T>& Refill(std::vector<T>& shared, const std::vector<T>& channel, size_t capacity = BUFFER_SIZE) {
    shared.reserve(capacity);
    return shared = channel;
}

}  // namespace

std::vector<Vec3>& GetVertices(const Mesh& mesh) {
    return Refill(vertices, mesh.Positions());
}

std::vector<Vec3>& GetNormals(const Mesh& mesh) {
    return Refill(normals, mesh.Normals());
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
