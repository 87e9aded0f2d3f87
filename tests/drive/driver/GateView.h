#pragma once

#include "drive/driver/GameView.h"

// What the driver can see of the two parental gates.
namespace GateView {

// The keypad's "digit0" to "digit9", "backspace" and "cancel".
void AddPlaces(GameView::Places& places);
// "keypad", or "swipe" with the direction that is asked for, as in "swipe left". Empty when no gate is up.
std::string Describe();

}  // namespace GateView
