#pragma once

#include "sound/Recipe.h"
#include "sound/Samples.h"

namespace content {

// One event of a layer, moved by that many semitones. It starts and ends at zero.
Samples RenderNote(const SoundLayer& layer, double semitones, double seconds, Dice& dice);

// A layer that lasts all through a loop. It runs a little longer, and folding it gives an even sound.
Samples RenderDrone(SoundLayer layer, double semitones, double loopSeconds, Dice& dice);

}  // namespace content
