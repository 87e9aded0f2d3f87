#pragma once

#include "drive/driver/Commands.h"

// enter and record.
void AddCharacterCommands(Commands& commands);
