#pragma once

#include "engine/Forward.h"

namespace Vosk::UI {
class ParentalLockView;
}

// The keypad gate in both layouts, hidden, with its sounds and its texts in the player's language.
// While it is up it takes every finger and the back key.
Vosk::UI::ParentalLockView& AddKeypadGate(Node& parent);

// Says how to make the swipe gate, so that ParentalLock::Show works from then on. Startup calls it.
void RegisterSwipeGate();
