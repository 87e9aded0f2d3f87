/*
 * Keeps one page number for each of the two sections and turns clicks into page turns, section
 * changes, saves and the move to the salon. A click first passes the book's own check, then the
 * new page is stored, and then the book is told to move; the display calls read the stored page. A
 * save can span a page turn: the click stores the record and a flag, and OnPageFlipEnd finishes
 * the job. Setup must run before LateSetup and the click handlers, since it fetches the book and
 * picture manager that they use.
 */
#include "mainmenu/loader/MainMenuCharacterLoader.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/record/ICharacterData.h"
#include "character/save/ISaveSystem.h"
#include "character/voice/CharacterAudio.h"
#include "character/voice/CharacterAudioPackManager.h"
#include "engine/base/Time.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/book/CharacterSelectBook.h"
#include "mainmenu/pictures/CharacterPicture.h"
#include "mainmenu/pictures/CharacterPictureManager.h"
#include "mainmenu/pictures/CharacterSelectSpawn.h"
#include "services/analytics/Tracking.h"

namespace {

namespace Pages = CharacterLoaderProviderHelper;
using Tracking::CharacterSelect::LogButtonClicked;

constexpr float kBusyAfterSaveClick = 1.0f;

}  // namespace

void MainMenuCharacterLoader::Init() {
    mainMenuCharacterLoaderPool.Init(*trans);
    preMadeCharacterLoader.Init();
    savedCharacterLoaderProvider.Init();
    characterAudioPackManager->LoadAllCharacterSelectAudio();
}

void MainMenuCharacterLoader::Setup() {
    _characterSelectBook = MainMenuManager::Instance()->characterSelectBook;
    _characterPictureManager = MainMenuManager::Instance()->characterPictureManager;
}

void MainMenuCharacterLoader::LateSetup() {
    DisplayCurrentPageCharacters();
    _characterSelectBook->ShowCharactersInBook(true);
    // A character left in the automatic save goes back on the side polaroid; with no such save the
    // polaroid is hidden.
    if (SaveStore().Exists(ISaveSystem::TEMP_ID)) {
        _characterPictureManager->DisplayCharacterOnSide(SaveStore().LoadAsync(ISaveSystem::TEMP_ID));
    } else {
        _characterPictureManager->HideCharacterOnSide();
    }
}

void MainMenuCharacterLoader::DisplayCharacters(int page, BookSelectionMode mode) {
    const auto tasks = Pages::GetCharactersToDisplay(*GetCharacterLoaderProvider(mode), kPicturesPerPage, page);
    _characterPictureManager->DisplayCharactersInBook(tasks, onDisplayCharacter);
}

void MainMenuCharacterLoader::OnPageFlipStart() {
    _characterPictureManager->ReturnAllCharactersInBook();
}

// The second half of a save that had to turn to its page first; turns made for other reasons find
// the flag clear and do nothing here.
void MainMenuCharacterLoader::OnPageFlipEnd() {
    if (_willSave) OnSave();
}

void MainMenuCharacterLoader::ChangePage(FlipPageState state) {
    if (!_characterSelectBook->CanFlipPage(state)) return;
    const bool forward = state == FlipPageState::Next;
    // A section without characters has 0 pages, so the inner max keeps the upper bound at 0
    // instead of -1.
    const int page = Clamp(GetCurrentPage() + (forward ? 1 : -1), 0, std::max(GetNumberOfPages() - 1, 0));
    // At either end the clamp gives back the current page, and the click is neither logged nor
    // turned into a flip.
    if (page == GetCurrentPage()) return;

    LogButtonClicked(fmt::format("{} Button", forward ? "Next" : "Previous"));
    ChangeToPage(_bookSelectionMode, page);
}

void MainMenuCharacterLoader::ChangeToPage(BookSelectionMode mode, int page) {
    // The page is stored before the book moves, so whatever asks for the current page during the
    // move gets the new one. The old value is kept just to find the direction: from page 1 to page
    // 4 is a single turn forward.
    const int before = std::exchange(PageOf(mode), page);
    if (mode != _bookSelectionMode) {
        OpenSection(mode);
    } else if (page != before) {
        _characterSelectBook->FlippPage(page > before ? FlipPageState::Next : FlipPageState::Previous);
    }
}

void MainMenuCharacterLoader::OpenSection(BookSelectionMode mode) {
    _bookSelectionMode = mode;
    _characterSelectBook->BookSelectionModeStart(mode);
}

void MainMenuCharacterLoader::BookMarkClicked() {
    if (_bookSelectionMode == BookSelectionMode::PreMadeContent) {
        SavedContentClicked();
    } else {
        BaseContentClick();
    }
}

void MainMenuCharacterLoader::SavedContentClicked() {
    if (_bookSelectionMode == BookSelectionMode::Saved || !_characterSelectBook->CanChangeSection()) return;
    LogButtonClicked("SavedContent Button");
    OpenSection(BookSelectionMode::Saved);
}

void MainMenuCharacterLoader::BaseContentClick() {
    if (!_characterSelectBook->CanChangeSection()) return;
    LogButtonClicked("PreMadeContent Button");
    OpenSection(BookSelectionMode::PreMadeContent);
}

// Saves the character on the side polaroid, at once if the book already lies open at the page
// where the record will land, otherwise after the turn to it. Without a displayed record, or while
// the book cannot change section, the click is dropped.
void MainMenuCharacterLoader::SaveCharacterClicked() {
    const auto record = _characterPictureManager->GetCharacterOnSide().characterSpawn->GetDisplayedCharacterData();
    // The save may need a turn of its own, which cannot cross one that is under way.
    if (!record || !_characterSelectBook->CanChangeSection()) return;

    LogButtonClicked("Save Button");
    _willSave = true;
    // Holding the record here keeps it alive through the turn, even if the side polaroid shows
    // somebody else by then.
    _saveData = record;
    // This must be worked out before saving: at 4 to a page with 8 saved and room left, it is page
    // 2, the blank one that takes the ninth.
    const int page = GetLastSaveCharacterPage();
    if (_bookSelectionMode == BookSelectionMode::Saved && _savePage == page) {
        OnSave();
    } else {
        ChangeToPage(BookSelectionMode::Saved, page);
    }
    // Set on both paths, so IsSavingCharacter stays true for a moment even when the save has
    // already finished above.
    _timeClickedSaveCharacter = Time::Now();
}

void MainMenuCharacterLoader::OnSave() {
    // Flag and record are cleared before the store is called, so a failed save leaves nothing
    // waiting for the next page turn.
    _willSave = false;
    const std::shared_ptr<ICharacterData> record = std::exchange(_saveData, nullptr);
    const std::string id = SaveStore().Save(*record, "", -1);
    // An empty id means that nothing was saved. The automatic save is then kept, and the book goes
    // back to showing its page count.
    if (id.empty()) {
        _characterSelectBook->ShowPageCount();
        return;
    }
    SaveStore().DeleteSavedCharacter(ISaveSystem::TEMP_ID);
    record->SetName(id);
    // The total is read after the save and so counts the new record: as the ninth at 4 to a page,
    // it lands in slot (9 - 1) % 4 = 0.
    _characterSelectBook->OnSave((savedCharacterLoaderProvider.GetTotalNumbersOfCharacters() - 1) % kPicturesPerPage);
}

// Plays the character's reaction, then hands the salon three things: the template for its model,
// the record itself and the voice pack found for that record.
bool MainMenuCharacterLoader::SelectCharacter(int positionIndex) {
    const CharacterSelectSpawn& spawn = *_characterPictureManager->GetCharacterPicture(positionIndex).characterSpawn;
    const std::shared_ptr<ICharacterData> record = spawn.GetDisplayedCharacterData();
    if (!record) return false;

    spawn.currentCharacterInstance->characterAnimationController->PlayCharacterSelect();
    spawn.currentCharacterInstance->characterAudio->PlayCharacterSelectReaction();
    MainMenuManager::Instance()->TransitionToSalon(
        mainMenuCharacterLoaderPool.GetCharacterTemplate(record->characterId()), record,
        CharacterSelectSpawn::FindAudioPack(*record));
    return true;
}

ICharacterLoaderProvider* MainMenuCharacterLoader::GetCharacterLoaderProvider(BookSelectionMode mode) {
    if (mode == BookSelectionMode::PreMadeContent) return &preMadeCharacterLoader;
    return mode == BookSelectionMode::Saved ? &savedCharacterLoaderProvider : nullptr;
}

int MainMenuCharacterLoader::GetNumberOfPages() {
    return Pages::GetNumberOfPages(OpenSection(), kPicturesPerPage, _bookSelectionMode);
}

CharacterDataTask MainMenuCharacterLoader::GetCharacterDataOnPosition(int position) {
    return Pages::GetCharacterToDisplay(OpenSection(), kPicturesPerPage, GetCurrentPage(), position);
}

// Page numbers start at 0, hence the -1. With nothing saved and room left there is one blank page,
// so this gives 0.
int MainMenuCharacterLoader::GetLastSaveCharacterPage() const {
    return Pages::GetNumberOfPages(savedCharacterLoaderProvider, kPicturesPerPage, BookSelectionMode::Saved) - 1;
}

// Counts on the saved section's own page number, so the answer holds while the pre-made section is
// open too.
int MainMenuCharacterLoader::CountOnSavedPage() const {
    return Pages::GetNumbersOfCharacterToDisplay(savedCharacterLoaderProvider, kPicturesPerPage, _savePage);
}

bool MainMenuCharacterLoader::HaveNextPage() const {
    return _savePage < GetLastSaveCharacterPage();
}

// The waiting record is not in the store yet, so it is added by hand. At 4 to a page, 7 saved
// become 8, which fills the page; a new one follows unless 8 is also the store's maximum.
bool MainMenuCharacterLoader::SaveWillAddPage() const {
    const int total = savedCharacterLoaderProvider.GetTotalNumbersOfCharacters() + 1;
    return _willSave && total % kPicturesPerPage == 0 &&
           total < savedCharacterLoaderProvider.GetMaxNumberOfCharacters();
}

bool MainMenuCharacterLoader::IsSavingCharacter() const {
    // The click time starts at minus infinity, so before the first click the difference is
    // infinite and this is false.
    return _willSave || Time::Now() - _timeClickedSaveCharacter < kBusyAfterSaveClick;
}
