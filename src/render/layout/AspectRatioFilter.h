#pragma once

#include "engine/app/Screen.h"
#include "engine/scene/Node.h"

// Switches its node off, when it is made, unless the screen has this shape.
class AspectRatioFilter : public Component {
public:
    enum class AspectType { None, iPad, iPhone };

    AspectType aspect = AspectType::None;

protected:
    void OnCreate() override {
        constexpr float kNarrowestPhone = 1.4666667f;
        const AspectType shape = Screen::Aspect() < kNarrowestPhone ? AspectType::iPad : AspectType::iPhone;
        if (aspect != shape) GetNode().SetActive(false);
    }
};
