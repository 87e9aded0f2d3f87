#pragma once

#include <vector>

#include "scenes/character/model/LayerMesh.h"

class FaceRig;
struct ModelParts;

// Meshes the head as spokes that run from the lips to its outline. The rim of the mouth then has the very bones of the
// lips that cover it, and no triangle lies outside the head. Returns the vertices at the ends of the spokes.
std::vector<int> MeshHead(const ModelParts& parts, const FaceRig& rig, LayerMesh& mesh);
