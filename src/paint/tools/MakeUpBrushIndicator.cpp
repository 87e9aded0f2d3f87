/*
 * Shows a ring at a given place and fades it out once it is no longer moved. Placing the ring
 * restarts a timer, which Tick runs from 0 to 1 before hiding the ring and parking the timer at
 * -1. Setup must come first, as the other calls use its material copy and original sizes.
 */
#include "paint/tools/MakeUpBrushIndicator.h"

#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "render/mesh/CircularMesh.h"

namespace {

constexpr float kDistanceFromFace = 0.05f;

}  // namespace

void MakeUpBrushIndicator::Setup() {
    _origIndicatorSize = circleMesh->circleSize;
    _origIndicatorWidth = circleMesh->circleWidth;
    // Mesh and renderer share this one copy, so a single colour change reaches both and leaves the
    // source material alone.
    circleMesh->material = _indicatorMaterialInstance = circleMesh->material->Copy();
    if (circleMesh->ccMeshRenderer) circleMesh->ccMeshRenderer->material = _indicatorMaterialInstance;
}

void MakeUpBrushIndicator::Tick() {
    if (_indicatorTime < 0.0f) return;
    // Time counts as a fraction of the whole fade: with 0.4 s, a frame of 0.1 s adds 0.25.
    _indicatorTime += Time::Delta() / indicatorDisapearanceTime;
    _indicatorMaterialInstance->SetMainColor(
        _indicatorColor.WithAlpha(indicatorDisapearanceCurve.Evaluate(_indicatorTime)));
    if (_indicatorTime < 1.0f) return;
    circleMesh->GetNode().SetActive(false);
    _indicatorTime = -1.0f;
}

void MakeUpBrushIndicator::SetBrushIndicatorPos(const Vec3& worldPosition) {
    circleMesh->GetNode().SetActive(true);
    circleMesh->GetNode().SetPosition(worldPosition + kForward * kDistanceFromFace);
    _indicatorTime = 0.0f;
}

void MakeUpBrushIndicator::SetBrushIndicatorSize(float size) {
    // Scaling from the original size keeps calls from adding up: 2 and then 3 gives three times
    // the size, not six.
    circleMesh->circleSize = _origIndicatorSize * size;
    circleMesh->circleWidth = _origIndicatorWidth * size;
}

void MakeUpBrushIndicator::SetIndicatorColor(const Color& color) {
    _indicatorColor = color;
    _indicatorMaterialInstance->SetMainColor(color);
}
