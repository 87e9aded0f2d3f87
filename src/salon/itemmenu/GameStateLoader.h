#pragma once

#include "core/update/MasterBehaviour.h"
#include "salon/stations/StationType.h"
#include "salon/street/WeatherContent.h"

// Start values that a scene can carry. -1 leaves a part of the date to the calendar.
class GameStateLoader : public MasterBehaviour {
public:
    using MonthEnum = ProbabilityTemporalModifier::CustomDate::MonthEnum;

    StationType startingStation = StationType::Cutting;
    int hour = -1;
    int day = -1;
    MonthEnum month = MonthEnum::None;
};
