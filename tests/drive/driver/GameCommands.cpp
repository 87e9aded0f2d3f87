/*
 * Fills the caller's table with the character, developer, menu and salon commands by handing it to
 * each group in turn.
 */
#include "drive/driver/CharacterCommands.h"
#include "drive/driver/Commands.h"
#include "drive/driver/DeveloperCommands.h"
#include "drive/driver/Driver.h"
#include "drive/driver/MenuCommands.h"
#include "drive/driver/SalonCommands.h"

void AddGameCommands(Commands& commands) {
    AddCharacterCommands(commands);
    AddDeveloperCommands(commands);
    AddMenuCommands(commands);
    AddSalonCommands(commands);
}
