/*
 * Turns touches on the open book into button presses and character choices. A new press settles
 * which path the finger follows until it lifts: if a button wants it, _activeButton is set and a
 * lift on that button goes through Act to the loader; otherwise the slot under the finger is
 * remembered and a lift there asks the loader to select the character. A successful choice sets
 * _hasSelected, which shuts out further touches until ReleaseTouch clears it.
 */
#include "mainmenu/book/CharacterSelectGUI.h"

#include "character/Character.h"
#include "core/sound/AudioManager.h"
#include "core/touch/SimplyTouch.h"
#include "engine/physics/Collider.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/book/CharacterSelectBook.h"
#include "mainmenu/buttons/CharacterSelectDeleteButton.h"
#include "mainmenu/buttons/CharacterSelectSaveButton.h"
#include "mainmenu/buttons/CharacterSelectSectionTabButton.h"
#include "mainmenu/loader/MainMenuCharacterLoader.h"
#include "mainmenu/pictures/CharacterPicture.h"
#include "mainmenu/pictures/CharacterPicturePosition.h"
#include "mainmenu/pictures/CharacterSelectSpawn.h"
#include "render/scene/CameraManager.h"

namespace {

constexpr float kRayLength = 100.0f;

}  // namespace

void CharacterSelectGUI::Setup() {
    // The menu's camera, book and loader, and the book's buttons and picture slots, must exist by
    // now, as their pointers are kept from here on.
    const MainMenuManager& menu = *MainMenuManager::Instance();
    _camera = menu.cameraManager->mainCamera;
    _book = menu.characterSelectBook;
    _loader = menu.characterLoader.get();
    _buttons = {_book->buttonNextPage, _book->buttonPreviousPage, _book->buttonBookmarkSection,
                _book->saveCharacterButton};
    for (int i = 0; i < kPicturesPerPage; ++i) {
        _buttons.push_back(_book->characterPicturePositions[i]->deleteButton);
    }
    SimplyTouch::Instance()->AddTouchDelegate({this, &CharacterSelectGUI::OnTouch}, STTouchPriority::characterSelect);
}

bool CharacterSelectGUI::TakesTouches() const {
    const MainMenuManager& menu = *MainMenuManager::Instance();
    // While one of these holds, a finger already down is not followed either; ReleaseTouch lets go
    // of it.
    return !_hasSelected && !menu.IsInTransition() && !menu.IsInStartScreen() && !_book->IsDeletingCharacter() &&
           !_loader->IsSavingCharacter();
}

void CharacterSelectGUI::OnTouch(TouchList& /*touches*/) {
    if (!TakesTouches()) return;
    if (!_touch) {
        TakeNewTouch();
    } else if (_activeButton) {
        FollowButton();
    } else if (_touch->State == STTouchState::Release) {
        OnPictureAreaRelease();
    } else {
        OnPictureAreaTouchUpdate();
    }
}

void CharacterSelectGUI::TakeNewTouch() {
    _touch = SimplyTouch::FilterTouch(STTouchState::Press, false);
    if (!_touch) return;
    _touch->Used = true;

    // The first interested button in the list wins, and the pictures are tried only when no button
    // wants the touch.
    for (UiButtonBase* button : _buttons) {
        if (!button->InterestedInTouch(_touch, true, _camera)) continue;
        _activeButton = button;
        button->Press(true, true);
        return;
    }
    _touchDownPositionIndex = SlotUnderFinger();
    OnPictureAreaTouchUpdate();
}

void CharacterSelectGUI::FollowButton() {
    const bool onButton = _activeButton->InterestedInTouch(_touch, true, _camera);
    if (_touch->State != STTouchState::Release) {
        _activeButton->UpdateOnButton(onButton);
        return;
    }
    // Both are cleared before the button's handlers run, so a ReleaseTouch called from one of them
    // finds no button to release a second time.
    _touch = nullptr;
    UiButtonBase* button = std::exchange(_activeButton, nullptr);
    if (!onButton) return button->ReleaseOutside(false);
    button->Release(true);
    Act(button);
}

// A delete button matches nothing here: it counts the hold and deletes from its own Tick.
void CharacterSelectGUI::Act(const UiButtonBase* button) const {
    if (button == _book->buttonBookmarkSection) {
        _loader->BookMarkClicked();
    } else if (button == _book->buttonNextPage) {
        _loader->ForwardClick();
    } else if (button == _book->buttonPreviousPage) {
        _loader->BackwardsClick();
    } else if (button == _book->saveCharacterButton) {
        AudioManager::PlayEffect(characterSaveSound);
        _loader->SaveCharacterClicked();
    }
}

void CharacterSelectGUI::OnPictureAreaTouchUpdate() {
    const int under = SlotUnderFinger();
    // Only the slot where the finger went down can be pressed. Down on 2, sliding to 3 gives -1
    // and sliding back gives 2 again; down beside the pictures, the result stays -1 wherever the
    // finger goes, and no sound is played.
    const int pressed = under == _touchDownPositionIndex ? under : -1;
    if (pressed != _selectedPositionIndex) {
        AudioManager::PlayEffect(pressed < 0 ? polaroidOutSound : polaroidInSound,
                                 AudioManager::GetPan(_touch->Position.x));
    }
    _selectedPositionIndex = pressed;
    if (pressed >= 0) _book->characterPicturePositions[pressed]->OnTouchOverTick();
}

void CharacterSelectGUI::OnPictureAreaRelease() {
    _touch = nullptr;
    // The slot is not looked up again at the lift; the last update's counts. On success the index
    // is kept, so that selectedCharacter and selectedPolaroid still answer.
    _hasSelected = _selectedPositionIndex >= 0 && _loader->SelectCharacter(_selectedPositionIndex);
    if (_hasSelected) {
        AudioManager::PlayEffect(polaroidPressSound);
    } else {
        _selectedPositionIndex = -1;
    }
}

int CharacterSelectGUI::SlotUnderFinger() const {
    const Ray ray = _touch->ToRay(_camera);
    for (const CharacterPicturePosition* slot : _book->characterPicturePositions) {
        // The result is used as an index into characterPicturePositions, so a slot's positionIndex
        // must match its place in that list.
        if (slot->CanBeSelected() && slot->touchCollider->Raycast(ray, kRayLength)) return slot->positionIndex;
    }
    return -1;
}

void CharacterSelectGUI::ReleaseTouch() {
    _touch = nullptr;
    _hasSelected = false;
    _touchDownPositionIndex = _selectedPositionIndex = -1;
    // The button is let go as if the finger had left it, and Act is not called, so no page turns
    // and nothing is saved.
    if (UiButtonBase* button = std::exchange(_activeButton, nullptr)) {
        button->UpdateOnButton(false);
        button->Release(true);
    }
}

Character* CharacterSelectGUI::selectedCharacter() const {
    if (_selectedPositionIndex < 0) return nullptr;
    return _book->characterPicturePositions[_selectedPositionIndex]->Picture().characterSpawn->currentCharacterInstance;
}

Node* CharacterSelectGUI::selectedPolaroid() const {
    if (_selectedPositionIndex < 0) return nullptr;
    return _book->characterPicturePositions[_selectedPositionIndex]->Picture().pivot;
}
