#pragma once

#include "engine/Forward.h"
#include "engine/math/Color.h"

class OverlayTransition;
class StencilOverlay;

// The sheet over everything that this camera sees, on the Overlay layer, which it adds to the camera's.
// The scene starts covered. Set the camera's lens and layers first.
OverlayTransition& AddOverlay(Camera& guiCamera, const Color& tint = kWhite);

// The closing hole in that sheet. The caller fills in `selectedPolaroid`.
StencilOverlay& AddShapedWipe(OverlayTransition& overlay, Camera& mainCamera, Camera& guiCamera);
