/*
 * Adds the testers' buttons to the debug panel once the scene has started. The scene's root
 * decides which set appears: Game brings the salon's buttons and MainMenuManager the menu's, and
 * with neither there are none.
 */
#include "core/game/Game.h"
#include "devtools/panel/DebugGUI.h"
#include "mainmenu/MainMenuManager.h"
#include "salon/set/BackgroundManager.h"
#include "scenes/devtools/DeveloperTools.h"

namespace {

constexpr const char* kPanel = "QA";

// The scene's root exists only once the builders have returned, so the buttons are bound at the start.
class QaMenu : public Component {
protected:
    void OnStart() override {
        // Used without a check, so the debug panel must exist before this component starts;
        // WithDeveloperTools sees to that by making the tools first.
        DebugGUI& gui = *DebugGUI::Instance();
        if (Game* game = Game::Instance()) AddSalonButtons(gui, game);
        if (MainMenuManager::Instance()) AddMenuButtons(gui);
    }

private:
    static void AddMenuButtons(DebugGUI& gui) {
        // These take no object, while the salon's buttons are bound to the game or its background
        // manager.
        gui.Button("Reset Tutorial", &MainMenuManager::ResetTutorial, kPanel);
        gui.Button("Crash", &MainMenuManager::CrashOnPurpose, kPanel);
    }

    static void AddSalonButtons(DebugGUI& gui, Game* game) {
        gui.Button("Switch Voice", {game, &Game::SwitchVoiceType}, kPanel);
        gui.Button("Reset Tutorial", {game, &Game::ResetTutorialSystem}, kPanel);
        gui.Button("Turn Screen", {game, &Game::ToggleScreenOrientation}, kPanel);
        gui.Button("Toggle GUI", {game, &Game::ToggleGuiVisibility}, kPanel);
        gui.Button("Load Character", {game, &Game::DebugLoadCharacter}, kPanel);
        // Read once, at the start, so both buttons stay with the manager that the game has at that
        // moment.
        BackgroundManager* background = game->backgroundManager.get();
        gui.Button("Toggle Plants", {background, &BackgroundManager::TogglePlantAnimation}, kPanel);
        gui.Button("Toggle VFace", {background, &BackgroundManager::ToggleVFace}, kPanel);
    }
};

}  // namespace

void AddQaMenu() {
    Node::Create("QA Menu").Add<QaMenu>();
}
