#pragma once

#include "engine/Forward.h"

class ToolGUIPhoto;
class ToolGUIPhotoBackgroundSelector;

// The framed backdrop on the wall of the station's place, and the one that photos show.
void AddBackdrops(ToolGUIPhotoBackgroundSelector& machine, Node& station);
// The capture camera, the flash, and the print, whose own camera draws over the GUI.
void AddPhotography(ToolGUIPhoto& camera, Node& station, const Camera& guiCamera);
