/*
 * Gives brushes their default stroke. The node is shown from StartDraw to StopDraw, and a move
 * that is long enough places it and calls the delegate, while _prevPos, _firstFrame and _active
 * carry the state from one move to the next.
 */
#include "paint/brushes/PaintBrushBase.h"

void PaintBrushBase::SetUpBrush() {
    _spacing = MOVE_THRESHOLD;
    GetNode().SetActive(false);
}

void PaintBrushBase::ClearBrush() {
    GetNode().SetActive(false);
}

void PaintBrushBase::StartDraw() {
    _firstFrame = true;
    GetNode().SetActive(true);
}

void PaintBrushBase::PressBrush(const Vec3& position) {
    _prevPos = position;
}

bool PaintBrushBase::SetPos(const Vec3& position, PaintDrawMode mode, const UpdateBrushStrokeDelegate& callback) {
    if (IsTooShort(position)) return false;
    MoveAndRender(position, mode, callback);
    return true;
}

bool PaintBrushBase::SetPoses(std::span<const Vec3>, PaintDrawMode, const UpdateBrushStrokeDelegate&,
                              std::span<const Color32>) {
    return false;
}

void PaintBrushBase::StopDraw() {
    _active = false;
    GetNode().SetActive(false);
}

bool PaintBrushBase::IsTooShort(const Vec3& position) const {
    // A refused move leaves _prevPos alone, so short moves add up: at a spacing of 0.5, a place
    // 0.3 away is refused and one 0.5 away is drawn.
    return _active && !_firstFrame && Distance(_prevPos, position) < _spacing;
}

void PaintBrushBase::MoveAndRender(const Vec3& position, PaintDrawMode mode,
                                   const UpdateBrushStrokeDelegate& callback) {
    _firstFrame = false;
    _prevPos = position;
    GetNode().SetPosition(position);
    _active = true;
    callback(mode);
}
