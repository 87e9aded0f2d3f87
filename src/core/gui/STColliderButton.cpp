/*
 * Follows one finger from press to lift and tells listeners through events. While _touch is empty,
 * Process() searches the list for a finger that Considers() accepts and that lies over the
 * collider, and Take() claims it. From then on only that finger matters, until FinishHeld(),
 * ReleaseTouch() or Disable() lets it go.
 */
#include "core/gui/STColliderButton.h"

#include "core/touch/SimplyTouch.h"
#include "core/util/NodeExtensions.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"

void STColliderButton::OnStart() {
    _coll = GetNode().Get<Collider>();
    SimplyTouch::Instance()->AddTouchDelegate({this, &STColliderButton::OnTouch}, Priority);
}

void STColliderButton::OnDestroy() {
    if (SimplyTouch* router = SimplyTouch::Instance()) router->RemoveTouchDelegate({this, &STColliderButton::OnTouch});
}

void STColliderButton::OnTouch(TouchList& touches) {
    if (enabled) Process(touches);
}

void STColliderButton::Disable() {
    // Gives the finger back without any event, whereas ReleaseTouch() reports a mouseout first.
    if (_touch) _touch->Used = false;
    _touch = nullptr;
    enabled = false;
}

void STColliderButton::ReleaseTouch() {
    if (!_touch) return;
    _touch->Used = false;
    OnSTColliderButtonMouseout(this, _touch);
    _touch = nullptr;
}

void STColliderButton::Process(const TouchList& touches) {
    if (_touch) {
        if (_touch->State == STTouchState::Release) {
            FinishHeld();
        } else if (_touch->State == STTouchState::Hold && AllowMouseout) {
            FollowHeld();
        }
        return;
    }
    // Considers() has to run first: it also updates Rollover, even for a finger that turns out to
    // lie elsewhere.
    const auto found = std::ranges::find_if(touches, [this](STTouch* t) { return Considers(*t) && IsUnder(*t); });
    if (found != touches.end()) Take(**found);
}

bool STColliderButton::Considers(const STTouch& touch) {
    if (touch.State == STTouchState::Release) return false;
    const bool held = touch.State == STTouchState::Hold;
    if (AllowRollover) {
        Rollover = held;
        return true;
    }
    // A finger may pass between the buttons of one layer.
    if (held) return touch.HolderLayer == GetNode().layer;
    if (!touch.Used) Rollover = false;
    return !touch.Used;
}

void STColliderButton::Take(STTouch& touch) {
    _touch = &touch;
    _isInside = true;
    touch.Used = true;
    touch.HolderLayer = GetNode().layer;
    OnSTColliderButtonPress(this, &touch);
}

void STColliderButton::FollowHeld() {
    // Comparing with the last step reports a leaving once, not on each step spent outside.
    const bool wasInside = std::exchange(_isInside, IsUnder(*_touch));
    if (!_isInside) {
        if (wasInside) OnSTColliderButtonMouseout(this, _touch);
    } else if (!wasInside && !OnSTColliderButtonMousein.Empty()) {
        OnSTColliderButtonMousein(this, _touch);
    } else {
        OnSTColliderButtonMouseMove(this, _touch);
    }
}

void STColliderButton::FinishHeld() {
    // With AllowRollout the place of the lift is not tested at all.
    const bool counts = AllowRollout || IsUnder(*_touch);
    // Still down while its listeners hear of it.
    (counts ? OnSTColliderButtonRelease : OnSTColliderButtonCancel)(this, nullptr);
    _touch = nullptr;
}

bool STColliderButton::IsUnder(const STTouch& touch) const {
    return ColliderExtensions::Raycast(*_coll, touch.ToRay(MainCamera.Get()));
}
