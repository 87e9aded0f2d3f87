#pragma once

#include "engine/anim/StateAnimator.h"
#include "engine/base/Event.h"

// Hears of an animator entering a state, unless that happens on a layer that does not show.
class StateMachineEvent : public Tracked {
public:
    virtual ~StateMachineEvent() = default;

    // `event` is among the "enter" events of the states in question.
    void Listen(StateAnimator& animator, Name event) {
        animator.On(event, {this, [this, &animator](const AnimationEvent& e) { OnStateEnter(animator, e.layer); }});
    }

    virtual void OnStateEnter(StateAnimator& animator, int layerIndex) {
        if (layerIndex == 0 || animator.LayerWeight(layerIndex) > 0.0f) onStateEnterEvents();
    }

    Event<> onStateEnterEvents;
};
