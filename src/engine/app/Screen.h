#pragma once

#include <string>

#include "engine/math/Geometry.h"

// The picture that the game draws, in pixels. It follows the window unless a resolution is set.
namespace Screen {

int Width();
int Height();
inline Vec2 Size() {
    return {Width(), Height()};
}
inline float Aspect() {
    return float(Width()) / float(Height());
}
// A window counts as a phone of the same proportions, so that a gesture's size follows the window's.
float Dpi();
Rect SafeArea();

// The window's own size.
Int2 NativeResolution();
// Draws at this size and stretches to the window. Zero follows the window again.
void SetResolution(Int2 size);
// Turns the window on its side, or upright.
void SetLandscape(bool landscape);

// Samples for each pixel; 0 or 1 for none.
void SetAntialiasing(int samples);
int Antialiasing();

}  // namespace Screen
