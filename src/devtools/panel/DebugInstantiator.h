#pragma once

#include <vector>

#include "engine/scene/Template.h"

// Keeps templates at a developer's hand in a scene. It makes none of them.
class DebugInstantiator : public Component {
public:
    std::vector<Template<Node>> prefabsToInstantiate;
};
