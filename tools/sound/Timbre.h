#pragma once

#include <string>
#include <vector>

namespace content {

struct Partial {
    double ratio;
    double gain;
    double damping = 0.0;  // how much faster than the note it dies away
};

struct Timbre {
    std::vector<Partial> partials;  // none for noise
    bool inKey = false;             // chance may move it only to other notes of the scale
    double chirp = 0.0;             // semitones that it slides up by itself
};

const Timbre& TimbreNamed(const std::string& name);

}  // namespace content
