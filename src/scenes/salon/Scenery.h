#pragma once

#include <string_view>

#include "engine/Forward.h"

class Game;

inline constexpr float kPlaceSpacing = 4.0f;
inline constexpr float kWallZ = -1.6f;
inline constexpr float kCounterZ = -0.03f;  // just behind the icons

// A place's wall and counter, as its nodes "wall" and "counter".
void AddRoom(Node& place, std::string_view wall, std::string_view counter, bool hasShelf);

// What belongs to no single place: pillars, the wall between the floors, the ends of the strip and the street outside.
void JoinRooms(Game& game, Node& strip);
