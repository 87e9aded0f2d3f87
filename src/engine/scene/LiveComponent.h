#pragma once

#include <vector>

#include "engine/scene/Component.h"

// A component whose kind keeps a list of those that are live, in the order they came alive, for the systems that visit
// them all. A kind that does more when it is enabled or disabled calls these too. Main thread only.
template <class T>
class LiveComponent : public Component {
public:
    [[nodiscard]] static const std::vector<T*>& Live() { return live; }

protected:
    void OnEnable() override { live.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(live, static_cast<T*>(this)); }

private:
    inline static std::vector<T*> live;
};
