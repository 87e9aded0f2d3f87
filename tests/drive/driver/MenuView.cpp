/*
 * Names what can be touched in the main menu and tells when its book is ready. Each collider is
 * seen through a camera: the GUI camera for the start screen's and back buttons, the main camera
 * for the logo and the book. Since only live colliders in view get a place, the map follows the
 * menu's state, and callers can wait for a name to appear.
 */
#include "drive/driver/MenuView.h"

#include "core/touch/SimplyTouch.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/book/CharacterSelectBook.h"
#include "mainmenu/buttons/CharacterSelectDeleteButton.h"
#include "mainmenu/buttons/CharacterSelectSaveButton.h"
#include "mainmenu/buttons/CharacterSelectSectionTabButton.h"
#include "mainmenu/loader/MainMenuCharacterLoader.h"
#include "mainmenu/pictures/CharacterPicture.h"
#include "mainmenu/pictures/CharacterPictureManager.h"
#include "mainmenu/pictures/CharacterPicturePosition.h"
#include "mainmenu/start/MainMenuGUIManager.h"
#include "mainmenu/start/MainMenuLogo.h"
#include "render/scene/CameraManager.h"
#include "render/transitions/OverlayTransition.h"

namespace MenuView {
namespace {

void Add(GameView::Places& places, const std::string& name, const Collider& collider, const Camera& camera) {
    if (!collider.IsLive()) return;
    const Vec2 seen = camera.WorldToViewport(collider.WorldBounds().center);
    // The centre decides, so a collider whose edge alone is in view gets no place. Viewport y runs
    // upwards: 0.9 becomes 0.1.
    if (Rect{0.0f, 0.0f, 1.0f, 1.0f}.Contains(seen)) places[name] = {seen.x, 1.0f - seen.y};
}

void AddBookPlaces(const CharacterSelectBook& book, const Camera& camera, GameView::Places& places) {
    Add(places, "next", *book.buttonNextPage->GetCollider(), camera);
    Add(places, "previous", *book.buttonPreviousPage->GetCollider(), camera);
    Add(places, "tabs", *book.buttonBookmarkSection->GetCollider(), camera);
    Add(places, "save", *book.saveCharacterButton->GetCollider(), camera);
    for (const CharacterPicturePosition* slot : book.characterPicturePositions) {
        // Checked before the index is made into a name, so such a slot offers neither a polaroid
        // nor a delete button.
        if (slot->positionIndex < 0 || !slot->CanBeSelected()) continue;
        const std::string number = std::to_string(slot->positionIndex);
        Add(places, "polaroid" + number, *slot->touchCollider, camera);
        if (slot->deleteButton) Add(places, "delete" + number, *slot->deleteButton->GetCollider(), camera);
    }
}

}  // namespace

void AddPlaces(const MainMenuManager& menu, GameView::Places& places) {
    const MainMenuGUIManager& gui = *menu.guiManager;
    // Nothing in the menu is offered while the overlay is faded in or the lock shows. The keypad's
    // own buttons come from GateView.
    if (gui.overlay->IsFadedIn() || menu.ParentalLockIsShowing()) return;
    Add(places, "start", *gui.startButton->GetCollider(), *gui.guiCamera);
    Add(places, "settings", *gui.settingButtons->GetCollider(), *gui.guiCamera);
    Add(places, "grownups", *gui.forGrownupsButton->GetCollider(), *gui.guiCamera);
    Add(places, "back", *gui.backButton->GetCollider(), *gui.guiCamera);
    Add(places, "logo", *menu.logo->logCollider, *menu.cameraManager->mainCamera);
    AddBookPlaces(*menu.characterSelectBook, *menu.cameraManager->mainCamera, places);
}

bool BookIsAtRest() {
    const MainMenuManager* menu = MainMenuManager::Instance();
    // The menu must be tested first, because everything after it follows the menu's pointers.
    if (!menu || menu->guiManager->overlay->IsFadedIn() || !SimplyTouch::Instance()->IsRunning()) return false;
    const CharacterSelectBook& book = *menu->characterSelectBook;
    // All of these must hold in the same frame, since one motion can begin as another ends. A book
    // without pictures passes the last test.
    return !menu->IsInStartScreen() && !menu->IsInTransition() && book.CanChangeSection() &&
           !book.IsDeletingCharacter() && !menu->characterLoader->IsSavingCharacter() &&
           std::ranges::none_of(menu->characterPictureManager->characterPictures, &CharacterPicture::IsDeveloping);
}

}  // namespace MenuView
