#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

// The little stage on which one character of the book stands to be pictured.
class CharacterSelectSpawn : public Component {
public:
    struct CharacterSelectPolaroidCamera {
        Camera* camera = nullptr;
    };

    CharacterSelectPolaroidCamera characterCamera;
    Plane touchPlane;  // the character looks at the touches on it
};
