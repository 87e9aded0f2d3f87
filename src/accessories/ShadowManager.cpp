/*
 * Keeps the neck shadow at the head and prepares the stencil state that limits where it draws.
 * SetUpCharacterShadows supplies the character and the materials' stencil settings; until then,
 * Tick does nothing.
 */
#include "accessories/ShadowManager.h"

#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/parts/CharacterClothes.h"
#include "character/parts/CharacterRendering.h"
#include "engine/gfx/Renderer.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/HairRenderer.h"

namespace {

constexpr float kBehindHair = 0.01f;

}  // namespace

void ShadowManager::Setup() {
    neckShadowRenderer->OwnMaterial();
}

void ShadowManager::SetUpCharacterShadows(Character& character) {
    _character = &character;
    character.characterRendering->SetShadowMaterials(shadowStencilId, nonShadowStencilId, shadowReadMask,
                                                     clothesReceiveShadow);
    // Equal lets the quad draw only where the masked stencil value matches shadowStencilId, and
    // Keep leaves that mark unchanged.
    SetStencilParameters(neckShadowRenderer->OwnMaterial(), shadowStencilId, shadowReadMask, Compare::Equal,
                         StencilOp::Keep);
    if (character.isCharacterDataLoaded) character.characterClothes->UpdateStencilForCloth();
}

void ShadowManager::SetStencilParameters(Material& material, int id, int readMask, Compare compare, StencilOp passOp) {
    CharacterRendering::SetStencilParameters(material, id, readMask, compare, passOp);
}

void ShadowManager::Tick() {
    if (!_character) return;
    const Vec3 head = _character->characterReferences->transforms.headTranslation->Position();
    const float hairZ = _character->characterHairs->hairRenderer->GetNode().Position().z;
    // Only x and y come from the head and neckOffset. With the hair at z 0.50, the quad lies at
    // 0.49.
    neckShadowRenderer->GetNode().SetPosition({Vec2(head + neckOffset), hairZ - kBehindHair});
}
