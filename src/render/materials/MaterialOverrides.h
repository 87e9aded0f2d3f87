#pragma once

#include <vector>

#include "engine/scene/Component.h"

// Gives the renderer on its node a material of its own, in the first of these queues.
class SetRenderQueue : public Component {
public:
    void Apply();

    std::vector<int> m_queues{3000};

protected:
    void OnStart() override { Apply(); }
};

// On graphics chips that mishandle shared materials, gives every renderer on and below its node a copy.
class ForceInstanceMaterial : public Component {
protected:
    void OnStart() override;
};
