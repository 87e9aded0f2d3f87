#pragma once

#include <span>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Math.h"

// Finds the vertices along the edge of a face mesh.
namespace MakeUpUitls {

// The first of equals; 0 when there are none.
int FindCloestVertex(std::span<const Vec3> vertices, const Vec3& position);
// The vertices nearest to `searchPoints` points on a circle, each once, in the order they were found.
std::vector<int> GetOuterVerticeIndexes(const Mesh& mesh, const Vec3& middle, float searchRadius, int searchPoints);
// Marks each with a short blue ray for one frame.
void DrawOuterVerticies(std::span<const int> indices, const Mesh& mesh, const Node& node);

}  // namespace MakeUpUitls
