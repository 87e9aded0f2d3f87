#pragma once

#include "sound/Recipe.h"
#include "sound/Samples.h"

namespace content {

class Job;

// Variant 0 is the recipe just as it is written.
Samples RenderRecipe(const Recipe& recipe, int variant);

// A file of recipes becomes a folder of WAVs.
void BuildSounds(Job& job);

}  // namespace content
