#pragma once

#include "core/update/MasterBehaviour.h"
#include "salon/stations/StationType.h"

// Start values that a scene can carry. -1 leaves a part of the date to the calendar.
class GameStateLoader : public MasterBehaviour {
public:
    StationType startingStation = StationType::Cutting;
    int hour = -1;
    int day = -1;
    int month = -1;  // January is 0
};
