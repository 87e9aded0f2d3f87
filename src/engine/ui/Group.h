#pragma once

#include "engine/anim/Animatable.h"
#include "engine/scene/Component.h"

namespace Ui {

// Settings for a node and all below it. Clips can animate "alpha".
class Group : public Component, public Animatable {
public:
    void Animate(Name property, float value) override {
        static const Name kAlpha = "alpha";
        if (property == kAlpha) alpha = value;
    }

    float alpha = 1.0f;
    bool blocksPointer = true;  // otherwise fingers pass through; alpha has no say in that
};

}  // namespace Ui
