#include "drive/driver/Commands.h"
#include "drive/driver/Driver.h"

void AddGameCommands(Commands&) {}
