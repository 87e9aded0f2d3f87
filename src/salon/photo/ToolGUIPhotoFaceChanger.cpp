/*
 * Passes each press straight to the character's photo studio animation. Setup looks that up once,
 * so the character must exist by then. The base class's Press is not called, which is why no tool
 * gets selected.
 */
#include "salon/photo/ToolGUIPhotoFaceChanger.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/animation/CharacterAnimationController.h"
#include "core/game/Game.h"

void ToolGUIPhotoFaceChanger::Setup() {
    ToolGUI::Setup();
    const Character& character = *Game::Instance()->characterManager->characterInstance;
    _photoCharacterAnimationController = &character.characterAnimationController->photoStudioAnimation;
}

void ToolGUIPhotoFaceChanger::Press(STTouch* /*touch*/) {
    _photoCharacterAnimationController->TriggerNextPhotoPose();
}
