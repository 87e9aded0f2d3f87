/*
 * Routes touches to a list of buttons, one finger at a time. OnTouch() looks for a fresh press
 * while no finger is held, and otherwise follows the held one until it lifts. The lift ends either
 * in OnButtonAction(), on the button, or in OnButtonReleaseOutside(), beside it; subclasses act
 * through these hooks.
 */
#include "core/gui/GUIManager.h"

#include "core/gui/UiAnimationCurveButton.h"
#include "core/touch/SimplyTouch.h"

void GUIManager::Setup() {
    SimplyTouch::Instance()->AddTouchDelegate({this, &GUIManager::OnTouch}, STTouchPriority::gui);
}

void GUIManager::OnTouch(TouchList& /*touches*/) {
    if (_touch) {
        FollowTouch();
    } else {
        TakeNewTouch();
    }
}

void GUIManager::TakeNewTouch() {
    STTouch* touch = SimplyTouch::FilterTouch(STTouchState::Press, false);
    UiButtonBase* button = touch ? ButtonUnder(touch) : nullptr;
    if (!button) return;

    button->Press(true, true);
    _activeButton = button;
    _touch = touch;
    // Marks the finger as claimed, which a STColliderButton without rollover respects when it
    // looks at a new press.
    touch->Used = true;
    OnButtonPress(button);
}

void GUIManager::FollowTouch() {
    UiButtonBase* button = _activeButton;
    const bool onButton = button && button->InterestedInTouch(_touch, false, guiCamera);
    if (_touch->State != STTouchState::Release) {
        // If the button has gone, the finger is still kept until it lifts, so it cannot press
        // another one on the way.
        if (!button) return;
        button->UpdateOnButton(onButton);
        OnButtonUpdate(button, onButton);
        return;
    }

    // Let go first: an action may release all touches, which calls this again.
    _touch = nullptr;
    _activeButton = nullptr;
    if (onButton) {
        button->Release(true);
        OnButtonAction(button);
    } else if (button) {
        button->ReleaseOutside(false);
        OnButtonReleaseOutside(button);
    }
}

UiButtonBase* GUIManager::ButtonUnder(STTouch* touch) const {
    for (UiButtonBase* button : buttons) {
        // List order decides where buttons overlap, and empty entries are passed over.
        if (button && button->InterestedInTouch(touch, true, guiCamera)) return button;
    }
    return nullptr;
}

bool GUIManager::InterestedInTouch(STTouch* touch) const {
    // The held finger counts even after it has slid off its button.
    return touch == _touch || ButtonUnder(touch);
}

bool GUIManager::InterestedInTouches(const TouchList& touches) const {
    return std::ranges::any_of(touches, [this](STTouch* touch) { return InterestedInTouch(touch); });
}

void GUIManager::SetButtonVisibility(UiAnimationCurveButton* button, bool enabled) {
    // Without this test, a repeated request could start the animation again.
    if (button->IsShowing() == enabled) return;
    if (enabled) {
        button->Show();
    } else {
        button->Remove();
    }
}
