#pragma once

#include "drive/driver/Commands.h"

// The keys and the widgets of the developer tools.
void AddDeveloperCommands(Commands& commands);
