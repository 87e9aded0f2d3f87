#pragma once

#include "engine/app/Screen.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

// Both in pixels.
namespace SafeAreaWrapper {

inline Rect GetSafeArea() {
    return Screen::SafeArea();
}
inline Rect GetScreenArea() {
    return {0.0f, 0.0f, float(Screen::Width()), float(Screen::Height())};
}

}  // namespace SafeAreaWrapper

// Fits a box that would fill the screen to the part that notches and rounded corners leave free.
class SafeAreaScaler : public Component {
public:
    static Rect GetSafeArea() { return SafeAreaWrapper::GetSafeArea(); }
    static Rect GetSafeAreaNormalizedRect();

    Ui::Box* safeArea = nullptr;

protected:
    void OnCreate() override;
};
