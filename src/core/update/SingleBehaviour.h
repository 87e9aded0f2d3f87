#pragma once

#include "engine/scene/Component.h"

// A component of which one is current. Overrides of OnEnable and OnDisable must call these.
template <class T>
class SingleBehaviour : public Component {
public:
    // The one enabled last; null once any of them has been disabled.
    static T* Instance() { return _instance; }

protected:
    void OnEnable() override { _instance = static_cast<T*>(this); }
    void OnDisable() override { _instance = nullptr; }

private:
    static inline Ref<T> _instance;
};
