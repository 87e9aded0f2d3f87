#pragma once

#include "engine/Forward.h"

class Game;

// What is seen through the window of the place at the world's origin: the town, its traffic and its other looks.
void BuildStreet(Game& game, Node& place);
