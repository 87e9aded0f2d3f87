#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"

// One lash of one set, as a model carries it.
struct CharacterEyelashMeshReference {
    SkinnedMeshRenderer* skinnedMeshRenderer = nullptr;
    std::shared_ptr<Mesh> originalMesh;
    std::vector<int> visibleMeshJoints;
};
