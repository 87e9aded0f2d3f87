/*
 * Drives brushes that pair a line of particles with a background object, which is shown while the
 * brush is pressed and hidden when it stops. SetUpBrush detaches and hides that object, and
 * PressBrush puts it at the engine's background position. The mirror brush flips positions before
 * handing them on, while the smudge brush shifts its background along the stroke at each step.
 */
#include "paint/brushes/BackgroundBrushes.h"

#include "engine/gfx/Material.h"
#include "engine/particles/ParticleSystem.h"
#include "paint/engine/PaintManager.h"

namespace {

constexpr float kTextureSpacing = 0.125f;
constexpr float kSmudgeSpacing = 0.02f;
constexpr float kSmudgeDragInSpacings = 2.0f;

void SetUpBackground(Node& background, Renderer& renderer, PaintManager& paintManager) {
    // It stays put while the brush moves.
    background.SetParent(nullptr);
    background.SetActive(false);
    // The renderer takes its own material first, so that the one registered below is the one it
    // draws with.
    renderer.OwnMaterial();
    paintManager.AddToMakeupMaterials(renderer.material);
}

void ShowBackground(Node& background, const PaintManager& paintManager) {
    background.SetActive(true);
    background.SetPosition(paintManager.GetBackgroundPos());
}

Vec3 Mirrored(const Vec3& position) {
    // Flips across x = 0: a point at x 0.2 lands at -0.2, with its height and depth kept.
    return {-position.x, position.y, position.z};
}

}  // namespace

void PaintTexureBrush::SetUpBrush() {
    PaintParticleLineBrush::SetUpBrush();
    SetUpBackground(*backgroundObject, *backgroundRenderer, *paintManager);
}

void PaintTexureBrush::PressBrush(const Vec3& position) {
    PaintParticleLineBrush::PressBrush(position);
    ShowBackground(*backgroundObject, *paintManager);
}

void PaintTexureBrush::LiftBrush() {
    DeActivate();
    backgroundObject->SetActive(false);
}

void PaintTexureBrush::StopDraw() {
    LiftBrush();
}

void PaintTexureBrush::SetSize(float size) {
    PaintParticleLineBrush::SetSize(size);
    _spacing = size * kTextureSpacing;
}

void PaintMirrorBrush::PressBrush(const Vec3& position) {
    // Press and move must both be flipped, or the first step would run across the face from the
    // unflipped point.
    PaintTexureBrush::PressBrush(Mirrored(position));
}

bool PaintMirrorBrush::SetPos(const Vec3& position, PaintDrawMode mode, const UpdateBrushStrokeDelegate& callback) {
    return PaintTexureBrush::SetPos(Mirrored(position), mode, callback);
}

void PaintSmudgeBrush::SetUpBrush() {
    PaintParticleLineBrush::SetUpBrush();
    SetUpBackground(*smudgeBackground, *sumdgeBackgroundRenderer, *paintManager);
}

void PaintSmudgeBrush::PressBrush(const Vec3& position) {
    ShowBackground(*smudgeBackground, *paintManager);
    PaintParticleLineBrush::PressBrush(position);
}

bool PaintSmudgeBrush::SetPos(const Vec3& position, PaintDrawMode mode, const UpdateBrushStrokeDelegate& callback) {
    // Leaves before anything is cleared or moved, so short moves add up until they are long
    // enough.
    if (IsTooShort(position)) return false;
    // Only the direction comes from the finger. At size 0.5 the spacing is 0.01 and the drag 0.02,
    // however far the finger went.
    const Vec3 drag = Normalized(position - _prevPos) * _spacing * kSmudgeDragInSpacings;
    brushParticleSystem->Clear();
    ForEachStepTo(position, [&](const Vec3& step) {
        EmitAt(step);
        // Set from the resting position each time, so the shift does not grow from step to step.
        smudgeBackground->SetPosition(paintManager->GetBackgroundPos() + drag);
        if (!callback) return;
        callback(mode);
        // Each step is handed over with its own particles only; without a callback they stay in
        // the system together.
        brushParticleSystem->Clear();
    });
    EmitAt(position);
    MoveAndRender(position, mode, callback);
    return true;
}

void PaintSmudgeBrush::StopDraw() {
    DeActivate();
    smudgeBackground->SetActive(false);
}

void PaintSmudgeBrush::SetSize(float size) {
    PaintParticleLineBrush::SetSize(size);
    _spacing = size * kSmudgeSpacing;
}

void PaintSmudgeBrush::SetColor(const Color& color) {
    for (ParticleSystem* system : _subParticleSystems) {
        system->settings.color = color;
    }
}
