/*
 * Pairs polaroids with spawns, starts and ends their displays by book slot, and decides when the
 * spawn cameras draw. Setup ties picture i to spawn i, while slots are looked up through the book
 * at each call, because pictures move between them. Drawing hangs on the main camera's
 * beforeRender event, so the textures are filled before that camera draws, and it rests until
 * SetRenderingEnabled turns it on.
 */
#include "mainmenu/pictures/CharacterPictureManager.h"

#include "core/device/LockFilterManager.h"
#include "core/inject/VoskInjector.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/book/CharacterSelectBook.h"
#include "mainmenu/loader/MainMenuCharacterLoader.h"
#include "mainmenu/pictures/CharacterPicture.h"
#include "mainmenu/pictures/CharacterPicturePosition.h"
#include "mainmenu/pictures/CharacterSelectSpawn.h"
#include "render/scene/CameraManager.h"

void CharacterPictureManager::Setup() {
    MainMenuCharacterLoader& loader = *MainMenuManager::Instance()->characterLoader;
    for (size_t i = 0; i < characterSelectSpawns.size(); ++i) {
        // The order matters: SetupSpwanPoint makes the render texture that AssignSpawn then puts
        // on the picture.
        characterSelectSpawns[i]->SetupSpwanPoint(loader.mainMenuCharacterLoaderPool, *loader.photoBackgroundsManager);
        characterPictures[i]->AssignSpawn(*characterSelectSpawns[i]);
    }
    _drawnInFrame.resize(characterSelectSpawns.size());

    const auto device =
        Vosk::Inject::VoskInjector::Resolve<LockFilterManager>()->renderTextureFactory.renderTextureDeviceSpec;
    if (device != RenderTextureFactory::RenderTextureDeviceSpec::High) {
        _framesPerDrawing = framesPerDrawingOnSlowDevices;
    }
    MainMenuManager::Instance()->cameraManager->mainCamera->beforeRender.Add(this,
                                                                             &CharacterPictureManager::DrawPictures);
}

CharacterPicture& CharacterPictureManager::GetCharacterPicture(int position) const {
    // An unknown slot makes at() throw, and the slot must already have been given a picture.
    return MainMenuManager::Instance()->characterSelectBook->characterPicturePositions.at(position)->Picture();
}

PerPicture<CharacterPicture*> CharacterPictureManager::GetCharacterPictureInBook() const {
    PerPicture<CharacterPicture*> pictures;
    for (int i = 0; i < kPicturesPerPage; ++i) {
        pictures[i] = &GetCharacterPicture(i);
    }
    return pictures;
}

PageTextures CharacterPictureManager::GetCharacterInBookRenderTexture() const {
    PageTextures textures;
    for (int i = 0; i < kPicturesPerPage; ++i) {
        textures[i] = GetCharacterPicture(i).characterSpawn->characterRenderTexture;
    }
    return textures;
}

void CharacterPictureManager::DisplayCharactersInBook(const std::vector<CharacterDataTask>& tasks,
                                                      const Event<>& started) const {
    // The list needs an entry for each slot of the page, or at() throws. An empty task returns the
    // character of its slot. The displays are not awaited.
    for (int i = 0; i < kPicturesPerPage; ++i) {
        GetCharacterPicture(i).DisplayCharacter(tasks.at(i), SelectAppearType::None, 0.0f);
    }
    started();
}

void CharacterPictureManager::DisplayCharacterOnSide(CharacterDataTask task) const {
    // Shown first, because a display that fails hides the picture again.
    GetCharacterOnSide().Show(true);
    GetCharacterOnSide().DisplayCharacter(std::move(task), SelectAppearType::None, 0.0f);
}

void CharacterPictureManager::HideCharacterOnSide() const {
    GetCharacterOnSide().Hide();
}

void CharacterPictureManager::ReturnAllCharactersInBook() const {
    for (const CharacterPicture* picture : GetCharacterPictureInBook()) {
        picture->ReturnCharacter();
    }
}

void CharacterPictureManager::DrawPictures() {
    if (!_isRendering) return;
    const int frame = Time::Frame();
    for (int i = 0; i < std::ssize(characterSelectSpawns); ++i) {
        // True after a pause in rendering, when the last drawing is more than a full round old.
        // Such a picture is drawn at once instead of staying stale until its turn.
        const bool overdue = frame - _drawnInFrame[i] > _framesPerDrawing;
        // With 3 frames per drawing, frame 9 draws pictures 0, 3 and 6, frame 10 draws 2, 5 and 8,
        // and frame 11 draws 1, 4 and 7.
        if (!overdue && (frame + i) % _framesPerDrawing != 0) continue;
        characterSelectSpawns[i]->characterCamera.camera->Render();
        _drawnInFrame[i] = frame;
    }
}
