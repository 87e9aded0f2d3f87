#pragma once

#include <vector>

#include "core/touch/STTouch.h"
#include "core/update/MasterBehaviour.h"

class OverlayTransition;
class UiAnimationCurveButton;
class UiButtonBase;

// Drives a set of world-space buttons, following one finger and one button at a time.
class GUIManager : public MasterBehaviour {
public:
    void Setup() override;
    virtual void OnTouch(TouchList& touches);

    [[nodiscard]] bool InterestedInTouch(STTouch* touch) const;
    [[nodiscard]] bool InterestedInTouches(const TouchList& touches) const;
    // Brings it in or takes it out with its animation, unless it is so already.
    static void SetButtonVisibility(UiAnimationCurveButton* button, bool enabled);

    Camera* guiCamera = nullptr;
    OverlayTransition* overlay = nullptr;
    std::vector<Ref<UiButtonBase>> buttons;  // the first that a finger hits takes it

protected:
    virtual void OnButtonPress(UiButtonBase* /*activeButton*/) {}
    virtual void OnButtonUpdate(UiButtonBase* /*activeButton*/, bool /*interestedInButton*/) {}
    virtual void OnButtonReleaseOutside(UiButtonBase* /*activeButton*/) {}
    // The finger lifted on the button.
    virtual void OnButtonAction(UiButtonBase* /*activeButton*/) {}

    STTouch* _touch = nullptr;
    Ref<UiButtonBase> _activeButton;

private:
    [[nodiscard]] UiButtonBase* ButtonUnder(STTouch* touch) const;
    void TakeNewTouch();
    void FollowTouch();
};
