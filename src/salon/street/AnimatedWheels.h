#pragma once

#include <vector>

#include "engine/scene/Node.h"

struct CarWheel {
    Node* pivot = nullptr;  // on the body
    Node* wheel = nullptr;  // its own up is the axle
};

// Turns a car's wheels, which neither bob nor stretch with its body.
class AnimatedWheels : public Component {
public:
    void SetWheelsToPivots();

    float speed = 150.0f;  // degrees a second
    std::vector<CarWheel> wheels;

protected:
    void OnFrame() override;
};
