#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

// Leaves some render textures transparent white when the scene starts.
class MakeupStartFixer : public Component {
public:
    bool onlyInEditor = false;  // then it does nothing in the game
    std::vector<std::shared_ptr<RenderTexture>> makeupTextures;
    std::shared_ptr<Material> clearTextureMaterial;

protected:
    void OnStart() override;
};
