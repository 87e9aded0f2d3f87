#pragma once

#include "engine/scene/Component.h"

// Says which part of the character a collider stands for.
class BodyCollider : public Component {
public:
    enum class BodyColliderType {
        Head,
        Nose,
        Mouth,
        Ear,
        Neck,
        Body,
        Hair,
        Eyebrow,
        Face,
        Cheek,
        Arm,
        Eye,
        Eyes,
        Outside
    };

    BodyColliderType colliderType = BodyColliderType::Head;
    Collider* collider = nullptr;
};
