#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Node.h"

// A wall clock that shows the real time. Its hands point to twelve when they are not turned.
class Clock : public Component {
public:
    // Both give the progress of a step by the seconds since it began.
    Curve secondsCurve;
    Curve minutesCurve;
    Node* hoursTrans = nullptr;
    Node* minutesTrans = nullptr;
    Node* secondsTrans = nullptr;

protected:
    void OnFrame() override;

private:
    // The step that a hand is taking to one of the sixty marks.
    struct Step {
        void Show(Node& hand, int mark, const Curve& curve);

        int amount = -1;
        float animationTime = 0.0f;
        Quat startRotation;
        Quat endRotation;
    };

    Step _seconds;
    Step _minutes;
};
