#pragma once

#include "core/update/MasterBehaviour.h"
#include "engine/gfx/Material.h"

class Character;

// The soft shadow of the head: a quad that follows it, and draws only where the character has marked the stencil.
class ShadowManager : public MasterBehaviour {
public:
    void Setup() override;
    void Tick() override;

    void SetUpCharacterShadows(Character& character);
    static void SetStencilParameters(Material& material, int id, int readMask, Compare compare, StencilOp passOp);

    int shadowStencilId = 1;
    int nonShadowStencilId = 0;
    int shadowReadMask = 1;
    bool clothesReceiveShadow = false;
    Renderer* neckShadowRenderer = nullptr;
    Vec3 neckOffset;

private:
    Ref<Character> _character;
};
