/*
 * Turns a fraction or a height into a full size and hands it to Screen, which takes the width
 * first.
 */
#include "render/layout/ScreenResolutionManager.h"

#include "engine/app/Screen.h"

namespace ScreenResolutionManager {

void SetResolution(float partResolution) {
    const Vec2 size = Vec2(Screen::NativeResolution()) * partResolution;
    SetResolution(FloorToInt(size.y), FloorToInt(size.x));
}

void SetResolution(int newHeight) {
    const Int2 native = Screen::NativeResolution();
    // Multiplies before the integer division: 1080 * 960 / 1920 gives 540, while 1080 / 1920 alone
    // would be 0.
    SetResolution(newHeight, native.x * newHeight / native.y);
}

void SetResolution(int newHeight, int newWidth) {
    Screen::SetResolution({newWidth, newHeight});
}

float GetCurrentResolutionPart() {
    return float(Screen::NativeResolution().y) / float(Screen::Height());
}

}  // namespace ScreenResolutionManager
