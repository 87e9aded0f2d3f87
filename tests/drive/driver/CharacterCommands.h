#pragma once

#include "drive/driver/Commands.h"

// seat and record.
void AddCharacterCommands(Commands& commands);
