/*
 * Turns draw requests into one stroke at a time: it opens the stroke with the recipe's brush and
 * layer, passes opacity, flow, mask and size on, moves the brush, and has the stroke merged into
 * its layer at the end. A stroke ends by StopDraw, by a draw with another recipe, or in LateTick.
 * Flow, mask and merge mode live in the paint manager, which other strokes use too, so they are
 * set again before this one is rendered.
 */
#include "paint/engine/PaintingSubManager.h"

#include "engine/base/Time.h"
#include "paint/BrushSettings.h"
#include "paint/PaintingManager.h"
#include "paint/brushes/PaintBrushBase.h"
#include "paint/engine/PaintManager.h"
#include "render/magnifier/ZoomManager.h"

namespace {

// Shorter than any frame, so that the points are merged in the frame in which they were drawn.
constexpr float kPointsCoolDown = 0.0002f;

}  // namespace

PaintingSubManager::PaintingSubManager(PaintManager& paintManager)
    : _paintManager(&paintManager), _updateBrushStroke(&paintManager, &PaintManager::UpdateBrushStroke) {}

// A brush drawn in frame 10 is still down in that frame's LateTick; with no draw in frame 11 it is
// lifted there. A negative cool-down then ends the stroke at once, a positive one is counted down
// below from the frame of the draw, and zero leaves the stroke open until StopDraw or another
// recipe.
void PaintingSubManager::LateTick() {
    if (_isDrawing && _lastDrawFrame >= 0 && _lastDrawFrame < Time::Frame()) {
        _currentBrush->LiftBrush();
        _lastDrawFrame = -1;
        if (_coolDown < 0.0f) StopDraw();
    }
    // Also taken after the StopDraw above, which sets the cool-down to -1 and the brush and recipe
    // to null, so the code below can rely on an open stroke.
    if (_coolDown <= 0.0f) return;
    _coolDown -= Time::Delta();
    if (_updateDuringCoolDown) {
        // The other stroke may have drawn since, with its own flow and mask.
        TakeMergeMode();
        _paintManager->SetBrushFlow(_flow);
        _paintManager->ClearPaintMask();
        _paintManager->SetPaintMask(_lastAreaType, 1.0f);
        _paintManager->UpdateBrushStroke(_currentBrushSettings->drawMode);
    }
    if (_coolDown <= 0.0f) StopDraw();
}

// The order matters: SetUpBrush sets the recipe that the later steps read, the mask comes before
// the size because BrushSize looks at the area found, and Press comes after UpdateMask, which
// takes a stroke that is not yet drawing as the first touch.
bool PaintingSubManager::MakeDraw(Vec2 textureCoord, const BrushSettings& settings, const Gradient* gradient, bool tapp,
                                  bool useMask, bool updateMask, float coolDown) {
    if (!SetUpBrush(settings)) return false;
    TakeMergeMode();
    SetOpacityAndFlow(tapp ? settings.opacityTapp : settings.opacity, tapp ? settings.flowTapp : settings.flow);
    _currentBrush->SetGradient(gradient ? *gradient : PaintingManager::defaultGradient);
    UpdateMask(textureCoord, useMask, updateMask);
    _currentBrush->SetSize(BrushSize());

    const Vec3 position = _paintManager->GetDrawPosition(textureCoord);
    Press(position, coolDown);
    return _currentBrush->SetPos(position, settings.drawMode, _updateBrushStroke);
}

bool PaintingSubManager::MakeDraw(std::span<const Vec2> textureCoords, const BrushSettings& settings,
                                  const Gradient* gradient, std::span<const Color32> colors) {
    // An empty list is refused before SetUpBrush, so it does not end a stroke that is open.
    if (textureCoords.empty() || !SetUpBrush(settings)) return false;
    TakeMergeMode();
    _positions.clear();
    for (const Vec2& coord : textureCoords) {
        _positions.push_back(_paintManager->GetDrawPosition(coord));
    }
    SetOpacityAndFlow(settings.opacity, settings.flow);
    _currentBrush->SetSize(settings.sizeNormal);
    // Without a gradient the brush keeps the one it has, whereas the single-point draw falls back
    // to the default.
    if (gradient) _currentBrush->SetGradient(*gradient);
    _paintManager->ResetMaskFilter();
    _lastAreaType = PaintMaskAreaType::None;

    Press(_positions.front(), kPointsCoolDown);
    return _currentBrush->SetPoses(_positions, settings.drawMode, _updateBrushStroke, colors);
}

void PaintingSubManager::StopDraw() {
    if (!_isDrawing) return;
    // A mask that was forced for the next recipe is not this stroke's to clear.
    if (!_maskForcedFor || _maskForcedFor == _currentBrushSettings) {
        _lastAreaType = PaintMaskAreaType::None;
        _maskForcedFor = nullptr;
    }
    // Reads the recipe, so it must come before the pointers are cleared, and it must precede the
    // merge, which uses the mode.
    TakeMergeMode();
    _currentBrush->StopDraw();
    _currentBrush->ClearBrush();
    _currentBrush = nullptr;
    _currentBrushSettings = nullptr;
    _paintManager->ClearPaintMask();
    _paintManager->MergeBrushStrokeWithTarget();

    _isDrawing = false;
    _lastDrawFrame = -1;
    _coolDown = -1.0f;
    _updateDuringCoolDown = false;
}

// Call it before the first draw with these settings. That draw ends any stroke of another recipe,
// and StopDraw then leaves the area in place because it was forced for a different recipe than the
// one ending.
void PaintingSubManager::SetMask(const BrushSettings& settings, PaintMaskAreaType area) {
    _maskForcedFor = &settings;
    _lastAreaType = area;
    _paintManager->SetPaintMask(area, 1.0f);
}

PaintTarget PaintingSubManager::OpenTarget() const {
    return _isDrawing ? _currentBrushSettings->paintTarget : PaintTarget::None;
}

// Recipes are compared by address, so an equal copy counts as another recipe and ends the stroke.
// StopDraw must precede SetPaintTarget, or the old stroke would be merged into the new layer.
bool PaintingSubManager::SetUpBrush(const BrushSettings& settings) {
    if (&settings == _currentBrushSettings) return true;
    if (&settings != _maskForcedFor) _maskForcedFor = nullptr;
    StopDraw();

    _currentBrush = _paintManager->GetPaintBrush(settings);
    if (!_currentBrush) return false;
    _currentBrushSettings = &settings;
    _paintManager->SetPaintTarget(settings.paintTarget);
    return true;
}

void PaintingSubManager::UpdateMask(Vec2 textureCoord, bool useMask, bool updateMask) {
    if (useMask && updateMask) {
        _lastAreaType = _paintManager->CheckAndSetPaintMask(textureCoord, _currentBrushSettings->masksAreas,
                                                            _lastAreaType, !_isDrawing);
        return;
    }
    // The engine has one mask for both strokes, so it is set afresh for each draw.
    if (!useMask) _lastAreaType = PaintMaskAreaType::None;
    // Cleared first because SetPaintMask does nothing for an area it cannot find, which would
    // leave the other stroke's mask bound.
    _paintManager->ClearPaintMask();
    _paintManager->SetPaintMask(_lastAreaType, 1.0f);
}

// DrawAndErase sets both opacities. Draw leaves the wipe's alone and Erase the paint's, so a
// stroke of the other kind that is open keeps its own.
void PaintingSubManager::SetOpacityAndFlow(float opacity, float flow) {
    const PaintDrawMode mode = _currentBrushSettings->drawMode;
    if (mode != PaintDrawMode::Erase) _paintManager->SetBrushOpacity(opacity);
    if (mode == PaintDrawMode::Erase || mode == PaintDrawMode::DrawAndErase) _paintManager->SetWipeOpacity(opacity);
    _flow = flow;
    _paintManager->SetBrushFlow(flow);
}

void PaintingSubManager::TakeMergeMode() const {
    // The engine has one merge mode for both strokes. It is the mode of the painted stroke, the only one whose
    // texture it changes: an erase is merged alike in every mode, and if it set its own, the open paint would be shown
    // and merged in that.
    const PaintDrawMode mode = _currentBrushSettings->drawMode;
    if (mode != PaintDrawMode::Erase) _paintManager->SetBrushColorMergeMode(mode);
}

// With a sizeInMask of 0.3, a brush on a mask area gets 0.3 even while zoomed; with 0 or less the
// zoom decides.
float PaintingSubManager::BrushSize() const {
    const BrushSettings& settings = *_currentBrushSettings;
    if (_lastAreaType != PaintMaskAreaType::None && settings.sizeInMask > 0.0f) return settings.sizeInMask;
    const ZoomManager* magnifier = ZoomManager::Instance();
    return magnifier && magnifier->IsZooming() ? settings.sizeZommed : settings.sizeNormal;
}

// StartDraw runs once for a stroke, PressBrush after each lift as well. A draw during the
// cool-down therefore goes on with the same stroke and starts the cool-down afresh.
void PaintingSubManager::Press(const Vec3& position, float coolDown) {
    if (!_isDrawing) _currentBrush->StartDraw();
    if (_lastDrawFrame == -1) _currentBrush->PressBrush(position);
    _isDrawing = true;
    _lastDrawFrame = Time::Frame();
    _coolDown = coolDown;
    _updateDuringCoolDown = coolDown > 0.0f;
}
