#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

// The gate that asks a grown-up for a two-finger swipe. RegisterSwipeGate must have been called.
class ParentalLock : public Component {
public:
    using ParentalLockDelegate = Delegate<bool>;

    // `onComplete` hears whether it was passed, once the gate has gone. Does nothing while one is up.
    static void Show(ParentalLockDelegate onComplete);

    static inline bool visible = false;
};
