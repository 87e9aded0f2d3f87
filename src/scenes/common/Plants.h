#pragma once

#include "engine/Forward.h"

struct BackgroundPlants;

// Lets `plants` sway every layer below `scenery` that is named leaf-*, lamp-* or hang-*.
void SwayPlants(BackgroundPlants& plants, const Node& scenery);
