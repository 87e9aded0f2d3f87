/*
 * Routes each draw to one of two stroke managers, one of which serves recipes in Erase mode only.
 * A touch is first turned into a texture coordinate on the face; then PrepareSubManager picks the
 * manager and settles the other one before the draw goes through. A touch that misses the face, or
 * a recipe with draw mode None, paints nothing and gives false.
 */
#include "paint/PaintingManager.h"

#include "character/colliders/CharacterColliderManager.h"
#include "paint/BrushSettings.h"
#include "paint/engine/PaintManager.h"

// Both ends are equal, so the colour is the same all along the gradient.
const Gradient PaintingManager::defaultGradient(Color(1.0f, 0.0f, 0.0f), Color(1.0f, 0.0f, 0.0f));
const Gradient PaintingManager::defaultWhiteGradient(kWhite, kWhite);

void PaintingManager::OnCreate() {
    // Both managers keep to the same engine, so paintManager must be set before this runs.
    paintingManager = std::make_unique<PaintingSubManager>(*paintManager);
    erasingManager = std::make_unique<PaintingSubManager>(*paintManager);
}

void PaintingManager::Setup() {
    InitSubComponent(paintingManager);
    InitSubComponent(erasingManager);
}

bool PaintingManager::MakeDraw(const STTouch& touch, const BrushSettings& settings, const Gradient* gradient, bool tapp,
                               bool useMask, bool updateMask, float coolDown) {
    const FaceHit face = characterColliderManager->TryToGetCharacterTextureCoordinate(touch, true);
    // A miss returns before PrepareSubManager is reached, so sliding off the face does not end the
    // other stroke here.
    return face && MakeDraw(face.textureCoord, settings, gradient, tapp, useMask, updateMask, coolDown);
}

bool PaintingManager::MakeDraw(Vec2 textureCoord, const BrushSettings& settings, const Gradient* gradient, bool tapp,
                               bool useMask, bool updateMask, float coolDown) {
    PaintingSubManager* stroke = PrepareSubManager(settings);
    return stroke && stroke->MakeDraw(textureCoord, settings, gradient, tapp, useMask, updateMask, coolDown);
}

bool PaintingManager::MakeDraw(std::span<const Vec2> textureCoords, const BrushSettings& settings,
                               const Gradient* gradient, std::span<const Color32> colors) {
    PaintingSubManager* stroke = PrepareSubManager(settings);
    return stroke && stroke->MakeDraw(textureCoords, settings, gradient, colors);
}

void PaintingManager::StopDraw() {
    paintingManager->StopDraw();
    erasingManager->StopDraw();
}

void PaintingManager::SetMask(const BrushSettings& settings, PaintMaskAreaType area) {
    // Uses GetSubManager rather than PrepareSubManager, so choosing a mask never ends a stroke.
    if (PaintingSubManager* stroke = GetSubManager(settings)) stroke->SetMask(settings, area);
}

PaintMaskAreaType PaintingManager::GetMask(const BrushSettings& settings) {
    const PaintingSubManager* stroke = GetSubManager(settings);
    return stroke ? stroke->GetMask() : PaintMaskAreaType::None;
}

bool PaintingManager::CheckPaintMask(const STTouch& touch, PaintMaskAreaType area, PaintMaskSpace space) {
    const FaceHit face = characterColliderManager->TryToGetCharacterTextureCoordinate(touch, true);
    return face && paintManager->CheckPaintMask(face.textureCoord, area, space);
}

PaintingSubManager* PaintingManager::GetSubManager(const BrushSettings& settings) {
    if (settings.drawMode == PaintDrawMode::None) return nullptr;
    // Only plain Erase goes to the erasing manager; DrawAndErase and the alpha modes count as
    // painting.
    return settings.drawMode == PaintDrawMode::Erase ? erasingManager.get() : paintingManager.get();
}

PaintingSubManager* PaintingManager::PrepareSubManager(const BrushSettings& settings) {
    PaintingSubManager* serving = GetSubManager(settings);
    if (!serving) return nullptr;
    // The engine has one current layer, into which the other stroke would merge.
    PaintingSubManager& other = serving == paintingManager.get() ? *erasingManager : *paintingManager;
    // With a painting stroke open on Makeup, erasing on Stubble ends that stroke first. Erasing on
    // Makeup leaves it open, as both then share the layer.
    if (other.OpenTarget() != settings.paintTarget) other.StopDraw();
    return serving;
}
