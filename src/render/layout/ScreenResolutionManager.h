#pragma once

// Draws fewer pixels than the window has.
namespace ScreenResolutionManager {

// A fraction of the native resolution.
void SetResolution(float partResolution);
void SetResolution(int newHeight);
void SetResolution(int newHeight, int newWidth);
// The native height over the current one.
float GetCurrentResolutionPart();

}  // namespace ScreenResolutionManager
