/*
 * Glides to a set height in the late frame, in place of the base view's own step, until the
 * content arrives or a drag begins.
 */
#include "render/widgets/TouchScrollRect.h"

namespace {

constexpr float kArrived = 0.01f;

}  // namespace

void TouchScrollRect::ScrollVerticalTo(float pos, bool animate) {
    // An earlier glide is dropped even when the view does not scroll vertically.
    _targetPos.reset();
    if (!vertical) return;
    _targetPos = Vec2(position().x, pos);
    if (animate) return;
    SetPosition(*_targetPos);
    // The target stays set, so the next late frame still takes the gliding path.
    _currentVelocity = {};
}

void TouchScrollRect::OnBeginDrag(const Ui::Pointer& pointer) {
    _targetPos.reset();
    ScrollView::OnBeginDrag(pointer);
    OnBeginDragExtension(pointer);
}

void TouchScrollRect::OnDrag(const Ui::Pointer& pointer) {
    ScrollView::OnDrag(pointer);
    OnDragExtension(pointer);
}

void TouchScrollRect::OnEndDrag(const Ui::Pointer& pointer) {
    ScrollView::OnEndDrag(pointer);
    OnDragEndExtension(pointer);
}

void TouchScrollRect::OnLateFrame() {
    if (!_targetPos) return ScrollView::OnLateFrame();
    GlideContent(*_targetPos, _currentVelocity);
    if (Distance(position(), *_targetPos) < kArrived) _targetPos.reset();
}
