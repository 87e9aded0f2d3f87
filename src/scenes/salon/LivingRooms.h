#pragma once

#include "engine/Forward.h"

class Game;

// What moves on the strip's walls and counters: plants and lamps, the clock, the radio, and the props that answer a
// finger.
void EnlivenRooms(Game& game, Node& strip);
