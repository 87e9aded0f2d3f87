#pragma once

class ZoomManager;

// The glass, with its frame, its lights and the camera that it shows.
ZoomManager& AddMagnifier();
