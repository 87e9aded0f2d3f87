#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/math/Color.h"

// Copies of a mesh's channels to work on, without allocating. Each getter has one list for all its callers, which is
// good until its next call. Main thread only.
namespace MeshUtils {

inline constexpr size_t BUFFER_SIZE = 1000;

std::vector<Vec3>& GetVertices(const Mesh& mesh);
std::vector<Vec3>& GetNormals(const Mesh& mesh);
// Meshes store none, so they are worked out: the way that u grows, square to the normal. v grows along
// Cross(normal, tangent) times w. Empty for a mesh without normals or texture coordinates.
std::vector<Vec4>& GetTangents(const Mesh& mesh);
std::vector<Color32>& GetColors(const Mesh& mesh);
std::vector<Vec2>& GetUVs(const Mesh& mesh);
std::vector<int>& GetTriangles(const Mesh& mesh);

}  // namespace MeshUtils
