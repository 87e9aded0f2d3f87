#include "drive/driver/CharacterCommands.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/record/RecordJson.h"
#include "core/game/Game.h"
#include "drive/driver/Driver.h"
#include "drive/driver/SalonCommands.h"
#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "scenes/character/CharacterSpawn.h"
#include "scenes/character/PreMadeCharacters.h"

namespace {

// A short cut for tests and benchmarks that are not about the book. No player can do this. The visit opens at the
// cutting station, as later visits do, even while the first one would open at a parcel.
void SeatPreMade(Driver& driver, int index) {
    const std::vector<PreMadeCharacter> characters = PreMadeCharacters();
    if (index < 0 || index >= std::ssize(characters)) throw DriveError("there is no such character");

    // The first frame starts the game's services.
    driver.Step();
    const Ref<Game> salonBefore = Game::Instance();
    HandOverPreMadeCharacter(characters[size_t(index)]);
    Game::SetStartStation(Game::DEFAULT_START_STATION, true, true);
    Scenes::Load(int(SceneType::Salon));
    driver.WaitUntil("the salon", [&] { return !salonBefore && Game::Instance(); });
    SettleInSalon(driver);
}

void WriteRecord(const std::string& file) {
    const Game* game = Game::Instance();
    if (!game || !game->isAsyncSetupDone()) throw DriveError("nobody is in the chair");

    game->updateManager->WaitForThread();
    const SerializedSaveCharacter record(*game->characterManager->characterInstance);
    if (Files::Write(file, RecordJson::Write(record.parts))) throw DriveError("cannot write " + file);
}

}  // namespace

void AddCharacterCommands(Commands& commands) {
    commands["seat"] = [](Driver& driver, const Arguments& arguments, Json&) {
        SeatPreMade(driver, arguments.Integer(0));
    };
    commands["record"] = [](Driver&, const Arguments& arguments, Json&) { WriteRecord(arguments.Text(0)); };
}
