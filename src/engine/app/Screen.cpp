/*
 * Answers size questions from the set resolution, or from the window when either side of it is not
 * positive.
 */
#include "engine/app/Screen.h"

#include "engine/app/Window.h"

namespace Screen {
namespace {

// The long side of an ordinary phone.
constexpr float kLongSideInches = 5.0f;

Int2 resolution;
int antialiasing = 0;

Int2 Current() {
    return resolution.x > 0 && resolution.y > 0 ? resolution : NativeResolution();
}

}  // namespace

int Width() {
    return Current().x;
}

int Height() {
    return Current().y;
}

float Dpi() {
    // A 960-pixel long side gives 192 dots per inch.
    return float(std::max(Width(), Height())) / kLongSideInches;
}

Rect SafeArea() {
    return {0.0f, 0.0f, float(Width()), float(Height())};
}

Int2 NativeResolution() {
    // At least one pixel each way, so that Aspect never divides by zero.
    return glm::max(Window::Get().Size(), Int2(1));
}

void SetResolution(Int2 size) {
    resolution = size;
}

void SetLandscape(bool landscape) {
    // An unset resolution is 0 by 0, and swapping it changes nothing.
    if (landscape != (resolution.x > resolution.y)) std::swap(resolution.x, resolution.y);
    Window::Get().SetLandscape(landscape);
}

void SetAntialiasing(int samples) {
    antialiasing = samples;
}

int Antialiasing() {
    return antialiasing;
}

}  // namespace Screen
