#pragma once

#include "engine/Forward.h"

class MessagePopUp;

// The message pop-up on a canvas of its own, hidden. It needs a scene root to tick it.
MessagePopUp& AddMessagePopUp(Node& parent);
