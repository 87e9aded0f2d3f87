#pragma once

#include "core/update/SubComponent.h"
#include "engine/base/Event.h"
#include "mainmenu/loader/CharacterLoaderProviders.h"
#include "mainmenu/loader/MainMenuCharacterLoaderPool.h"

class CharacterAudioPackManager;
class CharacterPictureManager;
class CharacterSelectBook;
class PhotoBackgroundsManager;

// Decides what the book shows: the open section and its page. It also keeps the side polaroid's character, and hands
// the chosen one to the salon.
class MainMenuCharacterLoader : public SubComponent {
public:
    void Init() override;
    void Setup() override;
    void LateSetup() override;

    void DisplayCharacters(int page, BookSelectionMode mode);
    void DisplayCurrentPageCharacters() { DisplayCharacters(GetCurrentPage(), _bookSelectionMode); }
    void OnPageFlipStart();
    void OnPageFlipEnd();

    void ForwardClick() { ChangePage(FlipPageState::Next); }
    void BackwardsClick() { ChangePage(FlipPageState::Previous); }
    void BookMarkClicked();
    void SavedContentClicked();
    void BaseContentClick();
    void SaveCharacterClicked();
    // False when that slot shows nobody.
    bool SelectCharacter(int positionIndex);

    void ChangePage(FlipPageState state);
    // One turn, however far it is.
    void ChangeToPage(BookSelectionMode mode, int page);

    // Null for None.
    ICharacterLoaderProvider* GetCharacterLoaderProvider(BookSelectionMode mode);
    // These five are about the open section.
    [[nodiscard]] BookSelectionMode bookSelectionMode() const { return _bookSelectionMode; }
    int GetTotalNumbersOfCharacters() { return OpenSection().GetTotalNumbersOfCharacters(); }
    int GetNumberOfPages();
    int GetCurrentPage() { return PageOf(_bookSelectionMode); }
    CharacterDataTask GetCharacterDataOnPosition(int position);

    // These four are about the saved section.
    [[nodiscard]] int GetLastSaveCharacterPage() const;
    [[nodiscard]] bool WillPageHaveCharactersOnDeletion() const { return CountOnSavedPage() > 0; }
    [[nodiscard]] bool HaveNextPage() const;
    // A save is waiting that will fill the last page, and so open a new one.
    [[nodiscard]] bool SaveWillAddPage() const;

    [[nodiscard]] bool willSave() const { return _willSave; }
    [[nodiscard]] bool IsSavingCharacter() const;

    PhotoBackgroundsManager* photoBackgroundsManager = nullptr;
    MainMenuCharacterLoaderPool mainMenuCharacterLoaderPool;
    PreMadeCharacterLoaderProvider preMadeCharacterLoader;
    SavedCharacterLoaderProvider savedCharacterLoaderProvider;
    CharacterAudioPackManager* characterAudioPackManager = nullptr;
    Event<> onDisplayCharacter;  // a page's displays have been started

private:
    ICharacterLoaderProvider& OpenSection() { return *GetCharacterLoaderProvider(_bookSelectionMode); }
    int& PageOf(BookSelectionMode mode) { return mode == BookSelectionMode::Saved ? _savePage : _preMadePage; }
    [[nodiscard]] int CountOnSavedPage() const;
    void OpenSection(BookSelectionMode mode);
    void OnSave();

    BookSelectionMode _bookSelectionMode = BookSelectionMode::PreMadeContent;
    int _savePage = 0;
    int _preMadePage = 0;
    bool _willSave = false;
    std::shared_ptr<ICharacterData> _saveData;
    float _timeClickedSaveCharacter = -kInfinity;
    CharacterSelectBook* _characterSelectBook = nullptr;
    CharacterPictureManager* _characterPictureManager = nullptr;
};
