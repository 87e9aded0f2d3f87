#pragma once

#include "engine/anim/Animatable.h"
#include "engine/scene/Node.h"

// Moves its node from one place to another as a clip's "progress" goes from 0 to 1, so that one clip fits any row of
// tools.
class FlightPath : public Component, public Animatable {
public:
    void Animate(Name property, float value) override {
        static const Name kProgress = "progress";
        if (property == kProgress) GetNode().SetPosition(LerpUnclamped(from->Position(), to->Position(), value));
    }

    Node* from = nullptr;
    Node* to = nullptr;
};
