#pragma once

#include <vector>

#include "engine/anim/Pose.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

// What ClipPlayer and StateAnimator share: a pose, and the events that a builder wires to components.
class Animator : public Component {
public:
    using Handler = Delegate<const AnimationEvent&>;

    // Handlers run after the frame's pose has been written.
    void On(Name event, Handler handler) { _handlers.emplace_back(event, std::move(handler)); }
    template <class T, class Base>
    void On(Name event, T* object, void (Base::*method)()) {
        On(event, Handler(object, [object, method](const AnimationEvent&) { (object->*method)(); }));
    }

    bool unscaledTime = false;

protected:
    [[nodiscard]] CallOrder Order() const override { return CallOrder::Animation; }
    [[nodiscard]] float DeltaTime() const;
    void RaisePassedEvents();

    Pose _pose;
    std::vector<AnimationEvent> _passed;

private:
    std::vector<std::pair<Name, Handler>> _handlers;
};
