#pragma once

#include "drive/driver/Commands.h"

// menu, enter and leave.
void AddMenuCommands(Commands& commands);
