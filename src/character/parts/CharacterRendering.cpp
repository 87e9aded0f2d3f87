/*
 * Gives a character private copies of its face, mouth and skin materials, then writes colours,
 * face textures and stencil values into them. Init does the copying first, since the later steps
 * write through the renderers' materials or the kept instances. Colours flow from skinColorMaps to
 * activeSkinColorMap and from there, through UpdateColorMappings, to skin and eyes. Make-up and
 * stubble textures are kept as members, so they can be set before or after the copies exist.
 * SetShadowMaterials stores the stencil values that SetStencilForCloth later reads for clothes.
 */
#include "character/parts/CharacterRendering.h"

#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/parts/CharacterColorMap.h"
#include "character/parts/CharacterEyes.h"
#include "character/parts/CharacterTeeth.h"
#include "core/game/Game.h"
#include "devtools/panel/DebugGUI.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/HairRenderer.h"

namespace {

constexpr const char* kMakeUpProperty = "_MakeUpTargetTexture";
constexpr const char* kStubbleProperty = "_StubbleTargetTexture";
constexpr const char* kDebugPanel = "Character Variation";
constexpr int kBaseSkinUvSet = 2;

void WriteBaseSkinUvs(const SkinnedMeshRenderer* renderer, const std::vector<Vec2>& uvs) {
    if (renderer && renderer->mesh && !uvs.empty()) renderer->mesh->SetUvs(kBaseSkinUvSet, uvs);
}

// Writes entry i of the map to the property _SkinColor followed by i, so three entries fill
// _SkinColor0 to _SkinColor2. A property the shader lacks is logged and skipped, and the rest are
// still written.
void SetPalette(Material& material, const CharacterColorMap& map, std::string_view shaderName) {
    for (size_t i = 0; i < map.skinColorMap.size(); ++i) {
        const Name property = fmt::format("_SkinColor{}", i);
        if (material.HasProperty(property)) {
            material.SetColor(property, map.skinColorMap[i]);
        } else {
            Log::Warning("{} doesn't exist in character {} shader.", property.Text(), shaderName);
        }
    }
}

// The prefix names a pair of properties: _SkinShadow becomes _SkinShadowColor and
// _SkinShadowMultiplier.
void SetLighting(Material& material, std::string_view prefix, const CharacterColorMap::ColorWithMultiplier& light) {
    material.SetColor(fmt::format("{}Color", prefix), light.color);
    material.SetFloat(fmt::format("{}Multiplier", prefix), light.multiplier);
}

// Writes into whatever material the renderer holds, so the renderer must already have the
// character's own copy, or others sharing the material would change colour too. shaderName only
// serves the warning in SetPalette.
void ColorSkin(const Renderer* renderer, const CharacterColorMap& map, std::string_view shaderName, bool darkens) {
    if (!renderer || !renderer->material) return;
    Material& material = *renderer->material;
    SetPalette(material, map, shaderName);
    SetLighting(material, "_SkinShadow", map.skinShadowColor);
    SetLighting(material, "_SkinHighlight", map.skinHighlightColor);
    if (darkens) SetLighting(material, "_SkinShadowDarken", map.skinShadowDarkeningColor);
}

}  // namespace

void CharacterRendering::Init(Character& character) {
    _character = &character;
    CopyFaceMaterials();
    _characterDefaultBodyMaterial = ShareCopy({character.characterReferences->meshes.bodyMesh});
    for (SkinRender& skin : skinRenders) {
        CopySkinMaterial(skin);
    }
    // Runs after the copying because ColorEyes skips instances that are still null. A map picked
    // by SetColorMapping before Init also takes effect here.
    UpdateColorMappings();
    if (Game::Instance()) RegisterDebugButtons();
}

std::shared_ptr<Material> CharacterRendering::ShareCopy(const std::vector<Renderer*>& renderers) {
    std::shared_ptr<Material> copy;
    for (Renderer* renderer : renderers) {
        if (!renderer) continue;
        // The first renderer that is not null decides the look: its material is copied, or the
        // default one when it has none, and the later ones lose their own material to that copy.
        if (!copy) {
            copy = (renderer->material ? renderer->material : Material::Default())->Copy();
            _characterMaterials.push_back(copy);
        }
        renderer->material = copy;
    }
    return copy;
}

void CharacterRendering::CopyFaceMaterials() {
    const CharacterReferenceMeshes& meshes = _character->characterReferences->meshes;
    _eyeIrisMaterialInstance = ShareCopy({meshes.leftEyeIrisMesh, meshes.rightEyeIrisMesh});
    _eyeWhiteMaterialInstance = ShareCopy({meshes.eyesWhiteMesh});
    _eyePupilMaterialInstance = ShareCopy({meshes.leftEyePupilMesh, meshes.rightEyePupilMesh});
    _eyeScleraShadowInstance = ShareCopy({meshes.leftEyeScleraShadowMesh, meshes.rightEyeScleraShadowMesh});

    std::vector<Renderer*> lashes;
    for (const Eyelash* lash : _character->characterEyes->Eyelashes()) {
        lashes.push_back(lash->eyelashMeshRenderer);
    }
    _eyeLashMaterialInstance = ShareCopy(lashes);

    std::vector<Renderer*> mouth{meshes.tongueMesh, meshes.surfaceMouthMesh};
    for (const CharacterTeethSet& set : _character->characterTeeth->teethSets) {
        mouth.push_back(set.teethRenderer);
    }
    _characterVertexColorMaterialInstance = ShareCopy(mouth);
}

void CharacterRendering::CopySkinMaterial(SkinRender& skin) {
    if (skin.renderers.empty()) {
        Log::Warning("Skin renderer does not have any renderers connected to it!");
        return;
    }
    // Must be read before ShareCopy, which puts the copy into the renderer.
    skin.materialOrig = skin.renderers.front()->material;
    skin.materialInstance = ShareCopy(skin.renderers);
    // A skin without the use flag gets null here, so no texture from the source material is
    // carried over into the copy.
    skin.materialInstance->SetTexture(kMakeUpProperty, skin.useMakeUp ? startMakeUpTexture : nullptr);
    skin.materialInstance->SetTexture(kStubbleProperty, skin.useStubble ? startStubbleTexture : nullptr);
    skin.materialInstance->SetTexture("_SkinShadowTex", nullptr);
}

void CharacterRendering::RegisterDebugButtons() {
    DebugGUI* panel = DebugGUI::Instance();
    if (!panel) return;
    panel->Button("Skin Color", {this, &CharacterRendering::ToggleSkinColor}, kDebugPanel);
    panel->Button("Iris Color", {this, &CharacterRendering::ToggleIrisColor}, kDebugPanel);
    panel->Button("Teeth Type", {this, &CharacterRendering::ToggleTeethType}, kDebugPanel);
}

void CharacterRendering::SetColorMapping(int index) {
    // A negative index becomes a huge size_t and so fails at() too. Before Init only the choice is
    // stored.
    activeSkinColorMap = skinColorMaps.at(size_t(index));
    _colorMapIndex = index;
    if (_character) UpdateColorMappings();
}

void CharacterRendering::UpdateColorMappings() {
    const CharacterReferences& references = *_character->characterReferences;
    const CharacterReferenceMeshes& meshes = references.meshes;
    WriteBaseSkinUvs(meshes.headMesh, references.baseSkinUvMappingHead);
    WriteBaseSkinUvs(meshes.neckAndEarsMesh, references.baseSkinUvMappingNeckAndEars);
    WriteBaseSkinUvs(meshes.bodyMesh, references.baseSkinUvMappingBody);
    // The UVs above are written even with no map chosen; colours need one.
    if (!activeSkinColorMap) return;

    ColorSkin(meshes.headMesh, *activeSkinColorMap, "skin", true);
    ColorSkin(meshes.neckAndEarsMesh, *activeSkinColorMap, "neck and ears material", true);
    ColorSkin(meshes.bodyMesh, *activeSkinColorMap, "body", false);
    ColorEyes();
}

void CharacterRendering::ColorEyes() const {
    const CharacterColorMap& map = *activeSkinColorMap;
    // The iris colour depends on two choices, the skin map and the iris type, so a change of
    // either must come back through here. A type beyond the map's list makes at() throw, after the
    // skin has been coloured.
    const Color32 iris = map.eyeColorMap->eyeColorMaps.at(size_t(_character->characterEyes->activeEyeIrisColorType));
    if (_eyeIrisMaterialInstance) _eyeIrisMaterialInstance->SetMainColor(iris);
    if (_eyeWhiteMaterialInstance) _eyeWhiteMaterialInstance->SetMainColor(map.eyeWhiteColor);
    if (_eyeScleraShadowInstance) _eyeScleraShadowInstance->SetMainColor(map.eyeScleraShadowColor);
}

void CharacterRendering::SetStartMakeUpTexture(std::shared_ptr<Texture> texture) {
    startMakeUpTexture = std::move(texture);
    for (const SkinRender& skin : skinRenders) {
        // Instances are null until Init; the texture kept above is then picked up by
        // CopySkinMaterial.
        if (!skin.useMakeUp || !skin.materialInstance) continue;
        skin.materialInstance->SetTexture(kMakeUpProperty, startMakeUpTexture);
    }
}

void CharacterRendering::SetStartStubbleTexture(std::shared_ptr<Texture> texture) {
    startStubbleTexture = std::move(texture);
    for (const SkinRender& skin : skinRenders) {
        if (!skin.useStubble || !skin.materialInstance) continue;
        skin.materialInstance->SetTexture(kStubbleProperty, startStubbleTexture);
    }
}

void CharacterRendering::UnloadMakeupAndStubbleTextures() {
    SetStartMakeUpTexture(nullptr);
    SetStartStubbleTexture(nullptr);
}

void CharacterRendering::SetShadowMaterials(int shadowStencilId, int noShadowStencilId, int shadowReadMask,
                                            bool clothesReceiveShadow) {
    // Stored before mark runs, since it takes the read mask from the member, and kept for clothes
    // that come later through SetStencilForCloth.
    _shadowStencilID = shadowStencilId;
    _noShadowStencilID = noShadowStencilId;
    _shadowReadMask = shadowReadMask;
    _clothesRecieveShadow = clothesReceiveShadow;

    const auto mark = [this](const std::shared_ptr<Material>& material, int id, StencilOp passOp) {
        if (material) SetStencilParameters(*material, id, _shadowReadMask, _stencilCompare, passOp);
    };
    mark(_characterDefaultBodyMaterial, shadowStencilId, StencilOp::Zero);
    for (const SkinRender& skin : skinRenders) {
        // With ids 1 and 2, a skin that uses shadow gets 1 with Replace and the others get 2 with
        // Zero.
        mark(skin.materialInstance, skin.useShadow ? shadowStencilId : noShadowStencilId,
             skin.useShadow ? StencilOp::Replace : StencilOp::Zero);
    }
    mark(_character->characterHairs->hairRenderer->GetHairMaterialIsntance(), noShadowStencilId, StencilOp::Zero);
}

void CharacterRendering::SetStencilParameters(Material& material, int id, int readMask, Compare compare,
                                              StencilOp passOp) {
    material.SetInt("_StencilID", id);
    material.SetInt("_StenciReadMask", readMask);
    material.SetInt("_StencilOp", int(compare));
    material.SetInt("_StencilPassOp", int(passOp));
}

void CharacterRendering::SetStencilForCloth(Material& material) const {
    if (!Game::Instance()) return;
    // Reads what SetShadowMaterials stored; before that call both ids are 0. Replace is used
    // either way, only the id differs.
    const int id = _clothesRecieveShadow ? _shadowStencilID : _noShadowStencilID;
    SetStencilParameters(material, id, _shadowReadMask, _stencilCompare, StencilOp::Replace);
}

void CharacterRendering::ToggleSkinColor() {
    SetColorMapping((_colorMapIndex + 1) % int(skinColorMaps.size()));
}

void CharacterRendering::ToggleIrisColor() {
    CharacterEyes::EyeIrisColorType& iris = _character->characterEyes->activeEyeIrisColorType;
    iris = CharacterEyes::EyeIrisColorType((int(iris) + 1) % CharacterEyes::kIrisColorCount);
    // The iris is tinted only by way of the active map, so with none chosen the type changes but
    // the colour does not.
    UpdateColorMappings();
}

void CharacterRendering::ToggleTeethType() {
    CharacterTeeth& teeth = *_character->characterTeeth;
    // For Braces, 5 % 6 + 1 gives 6, which the second remainder turns into 0, None. For None it
    // gives 1, Regular.
    const int next = int(teeth.activeTeethType) % CharacterTeeth::kTeethTypeCount + 1;
    teeth.SetTeeth(CharacterTeeth::TeethType(next % CharacterTeeth::kTeethTypeCount));
}
