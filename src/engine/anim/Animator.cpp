/*
 * Picks an animator's clock and hands the events gathered in a frame to their handlers.
 */
#include "engine/anim/Animator.h"

#include "engine/base/Guarded.h"
#include "engine/base/Time.h"

float Animator::DeltaTime() const {
    return unscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

void Animator::RaisePassedEvents() {
    if (_passed.empty()) return;
    for (const AnimationEvent& event : std::exchange(_passed, {})) {
        // By index and with a copied handler, since a handler may call On and make the vector
        // reallocate.
        for (size_t i = 0; i < _handlers.size(); ++i) {
            if (_handlers[i].first != event.name) continue;
            Guarded(event.name.Text(), [&, handler = _handlers[i].second] { handler(event); });
        }
    }
}
