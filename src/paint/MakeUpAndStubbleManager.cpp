/*
 * Gives the skin materials the textures of the make-up and stubble layers, and turns lists of
 * points into stubble strokes. AsyncSetUpCharacter first fills both layers from the character's
 * start textures, then binds them to each skin that uses them, and last starts loading the masks.
 * Adding and removing stubble share one path through PaintingManager and differ in their recipe
 * and colours.
 */
#include "paint/MakeUpAndStubbleManager.h"

#include "character/Character.h"
#include "character/parts/CharacterRendering.h"
#include "core/game/Game.h"
#include "devtools/panel/DebugGUI.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "paint/PaintingManager.h"
#include "paint/engine/PaintManager.h"

namespace {

// The prefix completes the shader's names: "_MakeUp" gives "_MakeUpTargetTexture". A prefix
// without its matching shader properties would leave the layer unbound.
void BindLayer(Material& skin, const std::string& prefix, const PaintTargetBudle& layer) {
    skin.SetTexture(prefix + "TargetTexture", layer.targetTexture);
    skin.SetTexture(prefix + "BrushTexture", layer.brushTexture);
    skin.SetTexture(prefix + "WipeTexture", layer.whipeTexture);
}

}  // namespace

void MakeUpAndStubbleManager::Setup() {
    DebugGUI* debug = DebugGUI::Instance();
    if (!debug) return;
    PaintManager* engine = Game::Instance()->paintManager;
    for (const PaintTarget target : {PaintTarget::Makeup, PaintTarget::Stubble}) {
        const std::string layer = ToString(target);
        // The lambdas copy the engine pointer and the target, since both locals are gone when a
        // button is pressed.
        debug->Button("Reset " + layer, {engine, [=] { engine->ClearTarget(target); }});
        debug->Button("Capture " + layer, {engine, [=] { engine->SaveTargetToAlbum(target); }});
    }
}

Task<> MakeUpAndStubbleManager::AsyncSetUpCharacter(Character& character) {
    PaintManager& engine = *Game::Instance()->paintManager;
    CharacterRendering& rendering = *character.characterRendering;
    engine.SetUpTarget(PaintTarget::Makeup, rendering.GetStartMakeUpTexture());
    engine.SetUpTarget(PaintTarget::Stubble, rendering.GetStartStubbleTexture());

    PaintTargetManager& layers = engine.paintTargetManager;
    for (const CharacterRendering::SkinRender& skin : rendering.GetSkinRenderers()) {
        if (!skin.materialInstance) continue;
        if (skin.useMakeUp) BindLayer(*skin.materialInstance, "_MakeUp", *layers.GetPaintBundle(PaintTarget::Makeup));
        if (skin.useStubble) {
            BindLayer(*skin.materialInstance, "_Stubble", *layers.GetPaintBundle(PaintTarget::Stubble));
        }
        // Registered even if the skin uses neither layer; one without a material instance was
        // skipped above.
        engine.AddToMakeupMaterials(skin.materialInstance);
    }
    // Nothing is awaited here, so this is a plain function that has done all the work above before
    // the caller gets the task.
    return engine.maskManager->LoadMaskBundle(character);
}

void MakeUpAndStubbleManager::PaintStubble(const BrushSettings& settings, std::span<const Vec2> textureCoords,
                                           std::span<const Color32> colors) {
    // With no gradient given, the points show their own colours only if there are as many colours
    // as points.
    Game::Instance()->paintingManager->MakeDraw(textureCoords, settings, nullptr, colors);
}

void MakeUpAndStubbleManager::PaintNewStubble(std::span<const Vec2> textureCoords, std::span<const Color32> colors) {
    PaintStubble(*stubbleAddSettings, textureCoords, colors);
}

void MakeUpAndStubbleManager::RemoveStubble(std::span<const Vec2> textureCoords) {
    PaintStubble(*stubbleRemoveSettings, textureCoords, {});
}
