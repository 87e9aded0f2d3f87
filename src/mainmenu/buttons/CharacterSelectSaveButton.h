#pragma once

#include "core/gui/UiAnimationCurveButton.h"

// Puts the side polaroid into the book.
class CharacterSelectSaveButton : public UiAnimationCurveButton {
public:
    bool UpdateOnButton(bool isOnButton) override {
        return _mode != UiButtonMode::Remove && IsEnabled() && UiAnimationCurveButton::UpdateOnButton(isOnButton);
    }
};
