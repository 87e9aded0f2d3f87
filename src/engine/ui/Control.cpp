/*
 * Keeps the state of the touchable widgets and shows it once a late frame. Finger calls change a
 * count or a value at once, and the late-frame step reads those to tint, fade or move the
 * graphics. Values change in SetOn and SetValue alone, so a finger and a caller raise the same
 * event.
 */
#include "engine/ui/Control.h"

#include "engine/base/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selection.h"

namespace Ui {
namespace {

constexpr Color kPressedShade{0.85f, 0.85f, 0.85f};
constexpr Color kDisabledShade{0.9f, 0.9f, 0.9f, 0.55f};
constexpr float kToggleSeconds = 0.12f;

}  // namespace

Control::State Control::CurrentState() const {
    if (!interactable) return State::Disabled;
    if (_fingers > 0) return State::Pressed;
    return Selected() == &GetNode() ? State::Selected : State::Normal;
}

void Control::OnPress(const Pointer& /*pointer*/) {
    // Counted even while not interactable, because OnRelease subtracts without asking; skipping it
    // here would leave the count at -1.
    ++_fingers;
    if (interactable) Select(&GetNode());
}

void Control::OnRelease(const Pointer& /*pointer*/) {
    --_fingers;
}

void Control::OnLateFrame() {
    if (!face) return;
    const State state = CurrentState();
    face->shade = state == State::Disabled ? kDisabledShade : state == State::Pressed ? kPressedShade : kWhite;
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_on, on) != on) changed(on);
}

void Toggle::OnClick(const Pointer& /*pointer*/) {
    if (interactable) SetOn(!_on);
}

void Toggle::OnLateFrame() {
    Control::OnLateFrame();
    // Runs on unscaled time, so slowing the game doesn't slow the fade: a frame of 0.03 s moves it
    // by a quarter.
    _shown = MoveTowards(_shown, float(_on), Time::UnscaledDelta() / kToggleSeconds);
    if (mark) mark->shade.a = _shown;
    if (knob) knob->SetPosition({SmoothStep(-knobTravel, knobTravel, _shown), knob->Position().y});
}

void Slider::SetValue(float value) {
    value = Clamp(value, std::min(min, max), std::max(min, max));
    if (std::exchange(_value, value) != value) changed(value);
}

void Slider::OnPress(const Pointer& pointer) {
    Control::OnPress(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!interactable) return;
    const Box& track = handle ? *handle->ParentBox() : Box::Of(GetNode());
    const Rect area = track.Area();
    // With a range of 0 to 10 and a track from -100 to 100, a finger at 50 is 0.75 along and gives
    // 7.5.
    SetValue(Lerp(min, max, InverseLerp(area.x, area.Max().x, track.FromScreen(pointer.position).x)));
}

void Slider::OnLateFrame() {
    Control::OnLateFrame();
    const float fraction = InverseLerp(min, max, _value);
    if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
    if (fill) fill->anchorMax.x = fraction;
}

}  // namespace Ui
