#pragma once

#include "drive/driver/GameView.h"

class MainMenuManager;

// What the driver can see of the main menu.
namespace MenuView {

// The start screen's buttons and logo, or the book's buttons and polaroids.
void AddPlaces(const MainMenuManager& menu, GameView::Places& places);
// The book is open and takes touches, and nothing in it is turning, flying or still dark.
bool BookIsAtRest();

}  // namespace MenuView
