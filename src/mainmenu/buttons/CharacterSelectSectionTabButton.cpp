/*
 * Slides the book's tabs in and out to show which section is open. The tabs are not moved by a
 * press: each Tick compares them with the loader's section, and a tab that differs swaps its mesh
 * and starts a slide from where it is. The offset for a finger on the button is eased separately
 * and added on top.
 */
#include "mainmenu/buttons/CharacterSelectSectionTabButton.h"

#include "core/sound/AudioManager.h"
#include "engine/base/Time.h"
#include "engine/gfx/MeshRenderer.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/loader/MainMenuCharacterLoader.h"

namespace {

using TabMode = CharacterSelectSectionTabButton::Tab::TabMode;

constexpr float kTouchRate = 16.0f;

}  // namespace

void CharacterSelectSectionTabButton::Setup() {
    for (Tab& tab : tabs) {
        tab.initLocalPosition = tab.transform->LocalPosition();
        SetMode(tab, WantedMode(tab));
        // SetMode has just started a slide; ending it here puts the tab in place at once when the
        // book is set up.
        tab.animationTime = 1.0f;
        Move(tab);
    }
}

void CharacterSelectSectionTabButton::Tick() {
    // In a frame of 0.02 seconds the offset covers 0.32 of the way that is left.
    _touchOnButtonTime = Lerp(_touchOnButtonTime, _touchOnButton ? 1.0f : 0.0f, Time::Delta() * kTouchRate);
    for (Tab& tab : tabs) {
        // Only on a change, since SetMode starts the slide again from 0.
        if (WantedMode(tab) != tab.tabMode) SetMode(tab, WantedMode(tab));
        Move(tab);
    }
}

TabMode CharacterSelectSectionTabButton::WantedMode(const Tab& tab) {
    const bool open = tab.tabType == MainMenuManager::Instance()->characterLoader->bookSelectionMode();
    return open ? TabMode::Selected : TabMode::Unselected;
}

void CharacterSelectSectionTabButton::SetMode(Tab& tab, TabMode mode) const {
    const bool selected = mode == TabMode::Selected;
    tab.tabMode = mode;
    tab.animationTime = 0.0f;
    tab.fromLocalPosition = tab.transform->LocalPosition();
    tab.targetLocalPosition = tab.initLocalPosition + (selected ? selectedLocalPosition : unselectedLocalPosition);
    tab.meshRenderer->mesh = selected ? tab.selectedMesh : tab.unselectedMesh;
}

void CharacterSelectSectionTabButton::Move(Tab& tab) const {
    const bool selected = tab.tabMode == TabMode::Selected;
    Vec3 position = tab.targetLocalPosition;
    if (tab.animationTime < 1.0f) {
        // At a selectTime of 0.2 and frames of 0.02 seconds, each frame adds 0.1. The last step
        // may pass 1, hence the clamp; after it the tab rests on the target whatever the curve
        // ends on.
        tab.animationTime += Time::Delta() / (selected ? selectTime : unselectTime);
        const Curve& curve = selected ? tabSelectCurve : tabUnselectCurve;
        position = LerpUnclamped(tab.fromLocalPosition, position, curve.Evaluate(Clamp01(tab.animationTime)));
    }
    const Vec3& touched = selected ? onTouchSelectedLocalPosition : onTouchUnselectedLocalPosition;
    tab.transform->SetLocalPosition(position + touched * _touchOnButtonTime);
}

bool CharacterSelectSectionTabButton::UpdateOnButton(bool onButton) {
    // The exchange gives back the former state, so a sound is played only when the finger comes or
    // goes.
    if (std::exchange(_touchOnButton, onButton) != onButton) {
        AudioManager::PlayEffect(onButton ? touchInSound : touchOutSound);
    }
    return UiColliderOnlyButton::UpdateOnButton(onButton);
}

void CharacterSelectSectionTabButton::Press(bool /*playAnimation*/, bool /*activate*/) {
    _touchOnButton = false;
}

void CharacterSelectSectionTabButton::Release(bool /*playAnimation*/) {
    AudioManager::PlayEffect(touchPressSound);
    _touchOnButton = false;
}
