#pragma once

#include "salon/stations/Station.h"

// A station whose brushes may change how the character blinks.
class MakeUpStation : public Station {
public:
    void OnStationEnd() override;
};
