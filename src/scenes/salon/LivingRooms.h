#pragma once

#include "engine/Forward.h"

class Game;

// What moves on the strip's walls: plants and lamps, the clock and the radio.
void EnlivenRooms(Game& game, Node& strip);
