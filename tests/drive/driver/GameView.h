#pragma once

#include <map>
#include <string>

#include "engine/math/Math.h"

// What the driver can see of the game. It only reads.
namespace GameView {

// Names for what is on screen now, in fractions of the window from its top left.
using Places = std::map<std::string, Vec2>;
Places FindPlaces();

// The names of the enumerators; empty where there is none.
std::string SceneName();
std::string StationName();
std::string ToolName();
// The clip of the radio's track while the salon's music plays it, such as "music/sunny-snips"; empty in the radio's
// silent slot, with the music switched off, and outside the salon.
std::string TrackName();

}  // namespace GameView
