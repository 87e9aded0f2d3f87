#pragma once

#include <memory>
#include <vector>

#include "core/touch/STTouch.h"
#include "core/update/SubComponent.h"

class Character;
class CharacterSelectBook;
class MainMenuCharacterLoader;
class SAEffect;
class UiButtonBase;

// Follows one finger at a time on the open book: on its buttons, or on a polaroid, which is chosen when the finger
// lifts where it went down. It also holds the book's sounds.
class CharacterSelectGUI : public SubComponent {
public:
    void Setup() override;
    void OnTouch(TouchList& touches);
    void ReleaseTouch();

    // A character has been chosen, and the book takes no more touches.
    [[nodiscard]] bool HasSelected() const { return _hasSelected; }
    // The pressed or chosen polaroid: -1 and null when there is none.
    [[nodiscard]] int SelectedPositionIndex() const { return _selectedPositionIndex; }
    [[nodiscard]] Character* selectedCharacter() const;
    [[nodiscard]] Node* selectedPolaroid() const;

    std::shared_ptr<SAEffect> polaroidInSound, polaroidOutSound, polaroidPressSound;
    std::shared_ptr<SAEffect> characterSaveSound, pictureLandInBookSound;
    std::shared_ptr<SAEffect> turnPageForwardSound, turnPageBackwardSound;

private:
    [[nodiscard]] bool TakesTouches() const;
    void TakeNewTouch();
    void FollowButton();
    void Act(const UiButtonBase* button) const;
    void OnPictureAreaTouchUpdate();
    void OnPictureAreaRelease();
    [[nodiscard]] int SlotUnderFinger() const;

    CharacterSelectBook* _book = nullptr;
    MainMenuCharacterLoader* _loader = nullptr;
    Camera* _camera = nullptr;
    std::vector<UiButtonBase*> _buttons;
    UiButtonBase* _activeButton = nullptr;
    STTouch* _touch = nullptr;
    int _touchDownPositionIndex = -1;
    int _selectedPositionIndex = -1;
    bool _hasSelected = false;
};
