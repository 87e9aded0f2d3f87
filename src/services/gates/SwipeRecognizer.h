#pragma once

#include <map>

#include "engine/base/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

struct Finger;

enum class SwipeDirection { Right, Left, Up, Down };
// "right", "left", "up" or "down".
const char* ToString(SwipeDirection direction);

// Tells of fingers going down and up, and of two that travel together. It sees them also while the input is captured.
class SwipeRecognizer : public Component {
public:
    [[nodiscard]] int TouchCount() const { return int(_touches.size()); }

    // While the fingers are still down, once for each stretch of the way.
    Event<SwipeDirection> twoFingerSwipe;
    Event<> fingerDown;
    // With the seconds it was held: infinite for one that was down before the recognizer came.
    Event<float> fingerUp;

protected:
    void OnFrame() override;

private:
    struct Touch {
        Vec2 from;  // where the stretch began
        Vec2 position;
        float downTime;
    };

    void Follow(const Finger& finger);
    void BeginStretch();
    void DetectSwipe();

    std::map<int, Touch> _touches;
};
