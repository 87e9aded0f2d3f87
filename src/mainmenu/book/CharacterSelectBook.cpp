/*
 * Moves saved characters in and out of the book's slots and keeps arrows, page number and buttons
 * in step with the loader's paging. Setup gives every picture its slot; after that OnSave swaps
 * the side picture with a spare one, and a deletion runs over several frames from OnDelete through
 * StepDeletion to OnDeleteCharacter. Pictures are never created or destroyed here, only handed
 * from slot to slot, so each one leaving must take a place that was freed. Tick works out the
 * delete and save buttons anew each frame from the current state, so other methods need not touch
 * them.
 */
#include "mainmenu/book/CharacterSelectBook.h"

#include "character/record/ICharacterData.h"
#include "character/save/ISaveSystem.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/book/CharacterSelectGUI.h"
#include "mainmenu/buttons/CharacterSelectDeleteButton.h"
#include "mainmenu/buttons/CharacterSelectSaveButton.h"
#include "mainmenu/loader/MainMenuCharacterLoader.h"
#include "mainmenu/pages/CharacterSelectBookPage.h"
#include "mainmenu/pages/PageNumberRendering.h"
#include "mainmenu/pictures/CharacterPicture.h"
#include "mainmenu/pictures/CharacterPictureManager.h"
#include "mainmenu/pictures/CharacterPicturePosition.h"
#include "mainmenu/pictures/CharacterSelectSpawn.h"
#include "services/analytics/Tracking.h"

namespace {

constexpr int kLastOnPage = kPicturesPerPage - 1;
constexpr float kDeleteButtonStagger = 0.04f;
// How many steps the emptied picture waits before it comes in again as the last, by the slot that it left.
constexpr PerPicture<int> kRefillStagger{3, 2, 2, 0};

const MainMenuCurveManager::CharacterPictureAnimationsCurves& PictureCurves() {
    return MainMenuManager::Instance()->mainMenuCurveManager->pictureCurves;
}

void SetPageButton(UiAnimationCurveButton& button, bool wanted) {
    if (!wanted) {
        // Hiding is repeated freely, but a button that is enabled already is not asked to appear
        // again.
        button.Hide();
    } else if (!button.IsEnabled()) {
        button.Appear();
    }
}

}  // namespace

void CharacterSelectBook::Setup() {
    const MainMenuManager& menu = *MainMenuManager::Instance();
    _characterLoader = menu.characterLoader.get();
    _characterPictureManager = menu.characterPictureManager;
    _gui = menu.characterSelectGui.get();

    // Slots and pictures are paired by index, so there must be at least as many slots as pictures.
    // No path and no animation: they simply start in place.
    for (int i = 0; i < std::ssize(_characterPictureManager->characterPictures); ++i) {
        characterPicturePositions[i]->SetUpDelete(i, {this, &CharacterSelectBook::OnDelete});
        characterPicturePositions[i]->SetCharacterPicture(*_characterPictureManager->characterPictures[i], nullptr,
                                                          false);
    }
    _characterLoader->onDisplayCharacter.Add(this, [this] { _characterIsDisplaying = true; });
    SetUpTurning();
    SetPageArrowRendererStates(*staticPage);
}

void CharacterSelectBook::Tick() {
    // Turns and deletion advance first, so the buttons below are judged by this frame's state and
    // not the last one's.
    StepTurns();
    if (IsDeletingCharacter()) StepDeletion();
    SetDeleteButtonStates();
    SetSaveButtonState();
}

void CharacterSelectBook::OnGotoCharacterSelect() {
    SetNextPreviousButtonStates();
    SetPageNumberFreezeFrame(*staticPage, true);
    _isOnCharacterSelect = true;
}

void CharacterSelectBook::OnGotoStartScreen() {
    buttonNextPage->Remove();
    buttonPreviousPage->Remove();
    _isOnCharacterSelect = false;
}

// The target must be a page slot, 0 to 3, as savePath has no entry for the side slot.
void CharacterSelectBook::OnSave(int targetPositionIndex) {
    CharacterPicturePosition& target = *characterPicturePositions.at(targetPositionIndex);
    CharacterPicturePosition& side = *characterPicturePositions[kSideSlot];
    // Held before the target is given the side picture. After the swap this is the picture at the
    // side, and it is emptied and hidden there, as its place in the book is taken.
    CharacterPicture& spare = target.Picture();
    target.SetCharacterPicture(side.Picture(), savePath[targetPositionIndex], true);
    side.SetCharacterPicture(spare, nullptr, true);
    spare.ReturnCharacter();
    spare.Hide();
    ShowPageCount();
    // A save can add a page, and ShowPageCount only ever removes the next button, so this brings
    // it in.
    SetNextPreviousButtonStates();
}

void CharacterSelectBook::ShowPageCount() {
    const bool haveNextPage = _characterLoader->HaveNextPage();
    staticPage->NextArrowFadeStart(haveNextPage);
    if (!haveNextPage) buttonNextPage->Remove();
    SetPageNumberFreezeFrame(*staticPage, true);
}

void CharacterSelectBook::OnDelete(CharacterPicturePosition& slot) {
    _gui->ReleaseTouch();
    _deleteTimer = PictureCurves().pictureDeleteTime;
    _hasStartedPictureDeleteScale = false;
    // Setting the pointer is what starts the deletion: Tick calls StepDeletion while it is not
    // null.
    _picturePositionToDelete = &slot;
}

void CharacterSelectBook::StepDeletion() {
    _deleteTimer -= Time::Delta();
    // The timer counts down. With a delete time of 1.0 and a scale time of 0.4, for example, the
    // shrinking begins about 0.6 seconds in and is given what is left. A long frame can start the
    // shrinking and finish the deletion in the same call.
    if (!_hasStartedPictureDeleteScale && _deleteTimer < PictureCurves().pictureStartDeleteScaleTime) {
        _hasStartedPictureDeleteScale = true;
        CharacterPicture& picture = _picturePositionToDelete->Picture();
        picture.StartDeleteTime(_deleteTimer);
        Node& puff = deleteCharacterParticleEffect->GetNode();
        // Only x and y follow the picture; the effect keeps its own depth.
        puff.SetPosition({Vec2(picture.pivot->Position()), puff.Position().z});
        deleteCharacterParticleEffect->Play();
    }
    // The pointer is cleared before the call, so IsDeletingCharacter is already false while the
    // pages are rearranged.
    if (_deleteTimer <= 0.0f) OnDeleteCharacter(std::exchange(_picturePositionToDelete, nullptr)->positionIndex);
}

void CharacterSelectBook::OnDeleteCharacter(int index) {
    Tracking::CharacterSelect::LogButtonClicked("Delete Button");
    const CharacterPicture& picture = _characterPictureManager->GetCharacterPicture(index);
    // Taken before the picture returns its character, and may be null, in which case nothing is
    // deleted and the page is shown afresh.
    const std::shared_ptr<ICharacterData> record = picture.characterSpawn->GetDisplayedCharacterData();
    const bool deleted = record && SaveStore().DeleteSavedCharacter(record->name());
    picture.ReturnCharacter();

    if (deleted) {
        if (_characterLoader->WillPageHaveCharactersOnDeletion()) CloseUp(index);
        // The pictures have moved up by one, so only the last place needs a record: the one that
        // now stands fourth, which may come from the next page.
        _characterPictureManager->GetCharacterPicture(kLastOnPage)
            .DisplayCharacter(_characterLoader->GetCharacterDataOnPosition(kLastOnPage), SelectAppearType::None, 0.0f);
    } else {
        // The picture was emptied above although its record was not deleted, so the whole page is
        // displayed again.
        _characterLoader->DisplayCurrentPageCharacters();
    }
    ShowCharactersInBook(true);
    ShowPageCount();
    _gui->ReleaseTouch();
}

void CharacterSelectBook::CloseUp(int deletedIndex) {
    // A snapshot from before any slot changes hands. For a deleted index of 1, slot 1 takes
    // picture 2, slot 2 takes picture 3, and the emptied picture 1 comes in at slot 3.
    const PerPicture<CharacterPicture*> before = _characterPictureManager->GetCharacterPictureInBook();
    for (int i = deletedIndex; i < kLastOnPage; ++i) {
        characterPicturePositions[i]->SetCharacterPicture(*before[i + 1], toFromPaths[i], true, i - deletedIndex);
    }
    characterPicturePositions[kLastOnPage]->SetCharacterPicture(*before[deletedIndex], toFromPaths[kLastOnPage], true,
                                                                kRefillStagger[deletedIndex]);
}

bool CharacterSelectBook::IsMovingPictures() const {
    // The side slot is included, so a save in flight counts as well.
    return std::ranges::any_of(characterPicturePositions, &CharacterPicturePosition::IsMovingPicture);
}

void CharacterSelectBook::ShowCharactersInBook(bool show) const {
    for (const CharacterPicture* picture : _characterPictureManager->GetCharacterPictureInBook()) {
        picture->ShowIfHaveCharacter(show);
    }
}

PerPicture<bool> CharacterSelectBook::GetIsShowingInBook() const {
    PerPicture<bool> showing;
    std::ranges::transform(_characterPictureManager->GetCharacterPictureInBook(), showing.begin(),
                           &CharacterPicture::haveCharacter);
    return showing;
}

void CharacterSelectBook::SetEmptySlots(bool shown) const {
    for (const CharacterPicturePosition* slot : characterPicturePositions) {
        slot->SetEmptySlot(shown);
    }
}

void CharacterSelectBook::SetNextPreviousButtonStates() const {
    const int page = _characterLoader->GetCurrentPage();
    SetPageButton(*buttonPreviousPage, page > 0);
    // Pages count from 0: with three pages the next button is offered on 0 and 1. With no pages
    // both buttons are hidden.
    SetPageButton(*buttonNextPage, page < _characterLoader->GetNumberOfPages() - 1);
}

void CharacterSelectBook::SetPageArrowRendererStates(const CharacterSelectBookPage& page) const {
    const int current = _characterLoader->GetCurrentPage();
    page.pageArrowRenderers.previousArrow.SetEnabled(current > 0);
    // Unlike the button, the drawn arrow also shows when the coming save will add a page.
    page.pageArrowRenderers.nextArrow.SetEnabled(current < _characterLoader->GetNumberOfPages() - 1 ||
                                                 _characterLoader->SaveWillAddPage());
}

void CharacterSelectBook::SetPageNumberFreezeFrame(CharacterSelectBookPage& page, bool setPageNumber) const {
    if (setPageNumber) {
        // The display counts from 1 and includes the page that a save is about to add: on index 1
        // of two pages it reads 2 of 3. An empty section still reads 1 of 1.
        const int pages = _characterLoader->GetNumberOfPages() + (_characterLoader->SaveWillAddPage() ? 1 : 0);
        pageNumberRendering->SetPageNumber(_characterLoader->GetCurrentPage() + 1, std::max(pages, 1));
        pageNumberRendering->RenderPageNumberCamera();
    }
    // Without setPageNumber the page gets the texture as it was last rendered.
    page.pageNumberRenderer.SetFreezeFrameTexture(pageNumberRendering->GetPageNumberTexture());
}

void CharacterSelectBook::SetDeleteButtonStates() const {
    const bool offered = _currentBookSelectionMode == BookSelectionMode::Saved && _isOnCharacterSelect &&
                         !IsTurning() && !IsMovingPictures() && _gui->SelectedPositionIndex() < 0;
    for (int i = 0; i < kPicturesPerPage; ++i) {
        const CharacterPicturePosition& slot = *characterPicturePositions[i];
        const bool wanted =
            offered && slot.CanBeSelected() && &slot != _picturePositionToDelete && !slot.Picture().HadTouchThisFrame();
        if (!wanted) {
            slot.deleteButton->Remove();
        } else if (!slot.deleteButton->IsEnabled()) {
            // The buttons come in one after another, slot 3 at 0.12 seconds after slot 0.
            slot.deleteButton->ShowDelayed(float(i) * kDeleteButtonStagger);
        }
    }
}

void CharacterSelectBook::SetSaveButtonState() const {
    const bool wanted =
        _isOnCharacterSelect && SaveStore().CanSave() && characterPicturePositions[kSideSlot]->CanBeSelected();
    // Acts only on a change, so neither animation is asked for again every frame.
    if (wanted == saveCharacterButton->IsEnabled()) return;
    if (wanted) {
        saveCharacterButton->Appear();
    } else {
        saveCharacterButton->Remove();
    }
}
