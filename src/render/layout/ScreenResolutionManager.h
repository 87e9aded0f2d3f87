#pragma once

// Draws fewer pixels than the window has. The native resolution is the window's as it is now, not as it was first seen:
// the window can be resized and turned on its side.
namespace ScreenResolutionManager {

// A fraction of the native resolution.
void SetResolution(float partResolution);
void SetResolution(int newHeight);
void SetResolution(int newHeight, int newWidth);
// The native height over the current one.
float GetCurrentResolutionPart();

}  // namespace ScreenResolutionManager
