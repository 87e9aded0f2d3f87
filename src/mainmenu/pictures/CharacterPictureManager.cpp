#include "mainmenu/pictures/CharacterPictureManager.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/book/CharacterSelectBook.h"
#include "mainmenu/loader/MainMenuCharacterLoader.h"
#include "mainmenu/pictures/CharacterPicture.h"
#include "mainmenu/pictures/CharacterPicturePosition.h"
#include "mainmenu/pictures/CharacterSelectSpawn.h"

void CharacterPictureManager::Setup() {
    MainMenuCharacterLoader& loader = *MainMenuManager::Instance()->characterLoader;
    for (size_t i = 0; i < characterSelectSpawns.size(); ++i) {
        characterSelectSpawns[i]->SetupSpwanPoint(loader.mainMenuCharacterLoaderPool, *loader.photoBackgroundsManager);
        characterPictures[i]->AssignSpawn(*characterSelectSpawns[i]);
    }
}

CharacterPicture& CharacterPictureManager::GetCharacterPicture(int position) const {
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
    for (int i = 0; i < kPicturesPerPage; ++i) {
        GetCharacterPicture(i).DisplayCharacter(tasks.at(i), SelectAppearType::None, 0.0f);
    }
    started();
}

void CharacterPictureManager::DisplayCharacterOnSide(CharacterDataTask task) const {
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

void CharacterPictureManager::SetRenderingEnabled(bool enabled) const {
    for (const CharacterSelectSpawn* spawn : characterSelectSpawns) {
        spawn->characterCamera.camera->SetEnabled(enabled);
    }
}
