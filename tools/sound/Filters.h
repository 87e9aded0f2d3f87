#pragma once

#include "sound/Samples.h"

namespace content {

// A two-pole state-variable filter, which stays stable while it is retuned.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    void Tune(double hertz, double q, int rate);
    Outputs Step(double input);

private:
    double _gain = 0.0;
    double _damping = 0.0;
    double _band = 0.0;
    double _low = 0.0;
};

void LowPass(Samples& samples, double hertz, int rate);
void HighPass(Samples& samples, double hertz, int rate);

// Adds a small room's reverberation, and grows the samples to hold it.
void AddRoom(Samples& samples, double amount, int rate);

}  // namespace content
