#pragma once

#include "drive/driver/Commands.h"

// station, tool and shelf.
void AddSalonCommands(Commands& commands);

// Waits for the entry to end, shuts the shelf if it is open, and returns when all is at rest.
void SettleInSalon(Driver& driver);
