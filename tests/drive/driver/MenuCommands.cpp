/*
 * Takes the game between the menu's book and the salon, by taps or the back key, and waits after
 * each move until the next touch can land. Enter builds on OpenBook, which gets from the start
 * screen to a resting book, and Leave ends at that same resting book. GoHome assumes no starting
 * point and keeps pressing back until the menu is free.
 */
#include "drive/driver/MenuCommands.h"

#include "core/game/Game.h"
#include "drive/driver/Driver.h"
#include "drive/driver/GateView.h"
#include "drive/driver/MenuView.h"
#include "drive/driver/SalonCommands.h"
#include "engine/input/Input.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/start/MainMenuGUIManager.h"

namespace {

// For the buttons that appear when the book comes to rest.
constexpr float kButtonsAppear = 0.45f;

void SettleInBook(Driver& driver) {
    driver.WaitUntil("the book to come to rest", MenuView::BookIsAtRest);
    driver.Wait(kButtonsAppear);
}

void OpenBook(Driver& driver) {
    if (Game::Instance()) throw DriveError("this is the salon");
    const auto offersStart = [] {
        // The place is looked for first: MenuView adds "start" only when there is a menu manager
        // to ask.
        return GameView::FindPlaces().contains("start") && !MainMenuManager::Instance()->IsInTransition();
    };
    driver.WaitUntil("the start button or the book", [&] { return offersStart() || MenuView::BookIsAtRest(); });
    if (offersStart()) driver.Tap(driver.Place("start"));
    SettleInBook(driver);
}

void Enter(Driver& driver, int polaroid) {
    OpenBook(driver);
    // The number is the slot's position index. A polaroid that is not in view has no place, so
    // this throws DriveError.
    driver.Tap(driver.Place("polaroid" + std::to_string(polaroid)));
    driver.WaitUntil("the salon", [] { return Game::Instance() != nullptr; });
    SettleInSalon(driver);
}

void Leave(Driver& driver) {
    if (!Game::Instance()) throw DriveError("this is not the salon");
    driver.WaitUntil("the back button", [] { return GameView::FindPlaces().contains("back"); });
    driver.Tap(driver.Place("back"));
    SettleInBook(driver);
}

// From wherever a monkey has left the game. In the menu itself the back key would quit, so there it only shuts what
// is open.
void GoHome(Driver& driver) {
    constexpr int kFramesBetweenPresses = 90;
    int frames = 0;
    driver.WaitUntil("the menu", [&] {
        const bool covered = Game::Instance() || Input::Captured() || !GateView::Describe().empty();
        const bool leaving = Game::Instance() && Game::Instance()->changingScene();
        // WaitUntil calls this once a frame, and frames count only while something is open and no
        // scene change is under way. A press thus comes after every 90 such frames, or 1.5 s,
        // which gives the game time to react to the last one.
        if (covered && !leaving && ++frames % kFramesBetweenPresses == 0) {
            // No Step is needed here, as WaitUntil steps right after this condition returns false.
            Input::PressBack();
            Input::ReleaseBack();
        }
        return !covered && (MenuView::BookIsAtRest() || GameView::FindPlaces().contains("start"));
    });
}

}  // namespace

void AddMenuCommands(Commands& commands) {
    commands["menu"] = [](Driver& driver, const Arguments&, Json&) { OpenBook(driver); };
    commands["enter"] = [](Driver& driver, const Arguments& arguments, Json&) { Enter(driver, arguments.Integer(0)); };
    commands["home"] = [](Driver& driver, const Arguments&, Json&) { GoHome(driver); };
    commands["leave"] = [](Driver& driver, const Arguments&, Json&) { Leave(driver); };
}
