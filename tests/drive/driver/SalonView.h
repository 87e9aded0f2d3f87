#pragma once

#include <optional>
#include <vector>

#include "drive/driver/GameView.h"

class Game;
class MultiStationToolBoxGUI;
class ToolGUI;

// What the driver can see of the salon. Points are fractions of the window from its top left.
namespace SalonView {

// back, iconN, dotN, boxN and the face's places.
void AddPlaces(const Game& game, GameView::Places& places);

// The current station's icons that a finger can press, from left to right.
std::vector<ToolGUI*> Icons(const Game& game);
Vec2 PlaceOf(const Game& game, const ToolGUI& icon);
Vec2 PlaceOf(const Game& game, const MultiStationToolBoxGUI& box);
Vec2 DotPlace(const Game& game, int index);

bool ShelfIsShut(const Game& game);
// The salon takes touches, and neither the strip nor the icons are on their way anywhere.
bool IsSettled(const Game& game);

}  // namespace SalonView
