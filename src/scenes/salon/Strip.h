#pragma once

#include "engine/Forward.h"

class Game;

// The seven places with their scenery and stations, the shelf and the dots. The cameras and the GUI manager must exist.
// Each place is a node named "Hair", "Misc", "Face", "Style", "StairsUp", "StairsDown" or "PhotoStudio" below the one
// returned, with its drawings "wall" and "counter".
Node& BuildStrip(Game& game);

// Stands the chair on the node that carries it along the strip. Whoever sits in it goes below the node returned.
Node& BuildChair(Node& characterPivot);
