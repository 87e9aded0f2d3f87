/*
 * Runs the game undrawn on a scratch data folder, afresh for each test, and lets menu tests save
 * characters and read what the menu shows. The helpers look the running game up at each call, so a
 * test first steps the driver until the menu exists: Menu() dereferences the instance unchecked.
 */
#pragma once

#include "character/record/CharacterDataVariation.h"
#include "character/save/ISaveSystem.h"
#include "core/inject/VoskInjector.h"
#include "drive/driver/Driver.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/pictures/CharacterPicture.h"
#include "mainmenu/pictures/CharacterPictureManager.h"
#include "mainmenu/pictures/CharacterSelectSpawn.h"
#include "scenes/character/PreMadeCharacters.h"
#include "support/EngineTest.h"

// The game, one frame after its launch.
struct MenuTest : testing::Test {
    using Names = std::vector<std::string>;

    MenuTest() { driver.Step(); }

    static ISaveSystem& Store() { return *Vosk::Inject::VoskInjector::Resolve<ISaveSystem>(); }
    static MainMenuManager& Menu() { return *MainMenuManager::Instance(); }
    static void Keep(const Names& ids) {
        const auto look = PreMadeCharacters().front().variation.Load();
        for (const std::string& id : ids) {
            // A failed assertion returns from Keep alone: later ids stay unsaved, while the
            // calling test runs on.
            ASSERT_EQ(Store().Save(*look, id, -1), id);
        }
    }
    // Who is seen in each slot, the side slot last; "" for nobody.
    static Names Shown() {
        Names names;
        for (int slot = 0; slot <= kSideSlot; ++slot) {
            const CharacterPicture& picture = Menu().characterPictureManager->GetCharacterPicture(slot);
            const auto record = picture.characterSpawn->GetDisplayedCharacterData();
            // A picture that shows without a record reads "(dark)", which keeps it apart from an
            // empty slot.
            names.push_back(!picture.isShowing() ? "" : record ? record->name() : "(dark)");
        }
        return names;
    }
    [[nodiscard]] bool Offers(const char* place) const { return driver.State()["places"].Has(place); }

    // Stays declared before the driver, whose initialiser needs its path, and so is also destroyed
    // after it.
    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false}};
};
