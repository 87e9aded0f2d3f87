#pragma once

#include "music/Performance.h"
#include "sound/Samples.h"

namespace content {

// Plays the notes on the soundfont's instrument, and returns the left and right channels.
std::vector<Samples> PlayOnSampler(const Instrument& instrument, const std::vector<PlayedNote>& notes, double seconds);

}  // namespace content
