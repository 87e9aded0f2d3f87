// The main menu's actions for the testers' menu. Nothing calls them in normal play.

#include "core/game/TutorialSystem.h"
#include "engine/base/Log.h"
#include "mainmenu/MainMenuManager.h"

void MainMenuManager::ResetTutorial() {
    tutorialSystem()->Reset();
}

// The engine logs what is thrown at it and goes on, so this goes straight to the handler of uncaught exceptions.
void MainMenuManager::CrashOnPurpose() {
    Log::Info("Crashing on purpose from QA menu!");
    try {
        throw std::runtime_error("This is a test crash, ignore.");
    } catch (...) {
        std::terminate();
    }
}
