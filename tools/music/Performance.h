#pragma once

#include <vector>

#include "music/Score.h"

namespace content {

struct PlayedNote {
    double start = 0.0;  // seconds
    double end = 0.0;
    int key = 0;
    int velocity = 0;
};

// What one instrument plays, with swing, stresses and a player's small unevenness.
std::vector<PlayedNote> Perform(const Score& score, const Instrument& instrument);

}  // namespace content
