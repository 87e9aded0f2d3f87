#pragma once

#include "salon/stations/Station.h"

// The studio upstairs, where the character strikes poses.
class PhotoStation : public Station {
public:
    void OnStationStart() override;
    void OnStationEnd() override;
};
