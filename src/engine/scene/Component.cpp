/*
 * Routes changes of a component's state through World and keeps its routines.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    World::Refresh(*this);
}

void Component::Destroy() {
    World::Doom(*this);
}

Task<> Component::StartRoutine(Task<> routine) {
    std::erase_if(_routines, [](const Task<>& old) { return old.Done(); });
    _routines.push_back(routine);
    return routine;
}

void Component::StopRoutines() {
    // Emptied first, so that routines started during a cancel neither disturb the loop nor get
    // cancelled.
    for (const Task<>& routine : std::exchange(_routines, {})) {
        routine.Cancel();
    }
}
