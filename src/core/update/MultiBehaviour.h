#pragma once

#include <vector>

#include "engine/scene/Component.h"

// A component whose kind keeps a list of itself. Overrides of OnEnable and OnDisable must call these.
template <class T>
class MultiBehaviour : public Component {
public:
    // Those that are enabled, in the order they became so.
    static const std::vector<T*>& Instances() { return _instances; }

protected:
    void OnEnable() override { _instances.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(_instances, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> _instances;
};
