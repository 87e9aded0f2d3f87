#pragma once

#include "engine/scene/Component.h"

// Scenery that reaches past the wall between the floors, and so may be seen only from its own side of that wall.
class FloorScenery : public Component {
public:
    Node* scenery = nullptr;
    Node* viewer = nullptr;
    float wallX = 0.0f;

protected:
    void OnLateFrame() override;
};
