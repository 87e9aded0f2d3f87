/*
 * Holds the state of the book and the scene objects it works on. The loader owns the data and the
 * current page; this class asks it and moves pictures, leaves and buttons to match. Turning,
 * changing section and deleting are each told by a member of their own, where None or null means
 * idle, and the small Is methods read those. Setup has to run before Tick or any of the public
 * calls that use the loader, the picture manager or the GUI, since it fills those pointers.
 */
#pragma once

#include <vector>

#include "core/update/MasterBehaviour.h"
#include "engine/base/Name.h"
#include "engine/scene/Template.h"
#include "mainmenu/book/BookTypes.h"
#include "mainmenu/pages/PageRenderers.h"

class BezierSpline;
class CharacterPictureManager;
class CharacterPicturePosition;
class CharacterSelectBookPage;
class CharacterSelectBookPageAnimated;
class CharacterSelectBookPageBack;
class CharacterSelectBookPageStatic;
class CharacterSelectGUI;
class CharacterSelectSaveButton;
class CharacterSelectSectionTabButton;
class MainMenuCharacterLoader;
class PageDarkening;
class PageNumberRendering;
class UiAnimationCurveButton;

// Acts out what MainMenuCharacterLoader decides: turns of the page, several at once if they go the same way, and the
// arrival and deletion of saved characters. CharacterSelectBookTurning.cpp has the turns.
class CharacterSelectBook : public MasterBehaviour {
public:
    void Setup() override;
    void Tick() override;

    void OnGotoCharacterSelect();
    void OnGotoStartScreen();

    [[nodiscard]] bool CanFlipPage(FlipPageState state) const;
    [[nodiscard]] bool CanChangeSection() const;
    // The loader is on the new page already.
    void FlippPage(FlipPageState state);
    void FlipPageNext() { FlippPage(FlipPageState::Next); }
    void FlipPagePrevious() { FlippPage(FlipPageState::Previous); }
    void BookSelectionModeStart(BookSelectionMode mode);

    // The side polaroid flies into that slot.
    void OnSave(int targetPositionIndex);
    // Brings the still page's number, next arrow and buttons in line with the saved section's size.
    void ShowPageCount();
    // True from the press on the delete button until the timer runs out, just before the record is
    // removed.
    [[nodiscard]] bool IsDeletingCharacter() const { return _picturePositionToDelete != nullptr; }
    [[nodiscard]] bool IsMovingPictures() const;

    void ShowCharactersInBook(bool show) const;
    // One flag for each page slot; the side slot has none.
    [[nodiscard]] PerPicture<bool> GetIsShowingInBook() const;
    [[nodiscard]] const PageMaterials& GetPageMaterials(SetPageMaterialMode mode, bool usePushZ) const;

    // The order matters: indices 0 to 3 are the page and kSideSlot is the side. Setup pairs each
    // with the picture of the same index.
    std::vector<CharacterPicturePosition*> characterPicturePositions;  // the page's, then the side slot
    // Indexed by the slot where the saved picture lands.
    PerPicture<BezierSpline*> savePath{};                              // from the side slot
    // Indexed by the slot that is being filled: entry 1 brings the picture of slot 2 into slot 1.
    // The last entry carries the emptied picture back in.
    PerPicture<BezierSpline*> toFromPaths{};                           // from the place after

    Template<CharacterSelectBookPageAnimated> flipPage;
    int flipPagePoolCount = 5;
    Name pageFlipNextName = "PageTurn";
    Name pageFlipPreviousName = "PageTurn";
    CharacterSelectBookPageStatic* staticPage = nullptr;
    CharacterSelectBookPageBack* staticPageBack = nullptr;
    PageNumberRendering* pageNumberRendering = nullptr;
    PageDarkening* staticPageDarkening = nullptr;
    PageMaterials baseContentMaterials;
    PageMaterials savedMaterials;
    float animatedPagePushZ = 0.0f;  // keeps a leaf that lies flat in front of the page beneath it

    // OnGotoStartScreen removes both page buttons, and OnGotoCharacterSelect brings back those
    // that the current page allows.
    UiAnimationCurveButton* buttonNextPage = nullptr;
    UiAnimationCurveButton* buttonPreviousPage = nullptr;
    CharacterSelectSectionTabButton* buttonBookmarkSection = nullptr;
    CharacterSelectSaveButton* saveCharacterButton = nullptr;
    // A single effect, moved to the picture each time it plays.
    ParticleSystem* deleteCharacterParticleEffect = nullptr;

private:
    using Leaf = CharacterSelectBookPageAnimated;

    void SetUpTurning();
    [[nodiscard]] std::shared_ptr<Material> AnimatedPageMaterialInstance(const Material& material) const;
    void StepTurns();
    void OnFlipPageStart();
    void BeginTurningForward(Leaf& leaf);
    void BeginTurningBack(Leaf& leaf);
    void OnSinglePageEnd(Leaf& leaf);
    void OnFlipPageAllEnd();
    void FreezePictures(CharacterSelectBookPage& page) const;
    void ForceSpawnCameraRender() const;
    void SetPageMaterialModesAnimated(Leaf& leaf) const;
    [[nodiscard]] Name ClipOf(FlipPageState state) const;
    [[nodiscard]] float TurnLength(FlipPageState state) const;
    [[nodiscard]] bool IsChangingSection() const { return _transitionBookSelectionMode != BookSelectionMode::None; }
    [[nodiscard]] bool IsTurning() const { return _flipPageState != FlipPageState::None; }

    // Each slot gets this as its delete callback in Setup.
    void OnDelete(CharacterPicturePosition& slot);
    void StepDeletion();
    // Takes the slot's positionIndex, from 0 to 3 for a page slot.
    void OnDeleteCharacter(int index);
    void CloseUp(int deletedIndex);

    // Covers the side slot too, unlike ShowCharactersInBook, which keeps to the page.
    void SetEmptySlots(bool shown) const;
    void SetNextPreviousButtonStates() const;
    void SetPageArrowRendererStates(const CharacterSelectBookPage& page) const;
    void SetPageNumberFreezeFrame(CharacterSelectBookPage& page, bool setPageNumber) const;
    void SetDeleteButtonStates() const;
    void SetSaveButtonState() const;

    // Borrowed, not owned; null until Setup. The loader and the GUI are kept alive by
    // MainMenuManager's shared pointers.
    MainMenuCharacterLoader* _characterLoader = nullptr;
    CharacterPictureManager* _characterPictureManager = nullptr;
    CharacterSelectGUI* _gui = nullptr;
    // While false, Tick keeps the delete and save buttons away.
    bool _isOnCharacterSelect = false;
    // Set to true by the loader's onDisplayCharacter event.
    bool _characterIsDisplaying = true;

    PageMaterials _pushedBaseContentMaterials;
    PageMaterials _pushedSavedMaterials;
    std::vector<Leaf*> _flipPagePool;
    std::vector<Leaf*> _currentFlippingPages;  // oldest first
    int _currentFlipPageIndex = -1;
    // Anything but None counts as turning, and holds back the delete buttons.
    FlipPageState _flipPageState = FlipPageState::None;
    float _timeFlipStarted = 0.0f;
    float _timeFlipEnds = 0.0f;
    BookSelectionMode _currentBookSelectionMode = BookSelectionMode::PreMadeContent;
    // None except during a change of section.
    BookSelectionMode _transitionBookSelectionMode = BookSelectionMode::None;

    // Doubles as the flag for a running deletion, so there is room for one at a time.
    CharacterPicturePosition* _picturePositionToDelete = nullptr;
    // Seconds left, counting down; it means something only while a slot is set above.
    float _deleteTimer = 0.0f;
    // Lets the shrinking and the puff start once per deletion; OnDelete resets it.
    bool _hasStartedPictureDeleteScale = false;
};
