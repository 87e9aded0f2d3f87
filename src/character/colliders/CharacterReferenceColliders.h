#pragma once

#include <vector>

#include "character/colliders/BodyCollider.h"

// The colliders of one character, which owns them.
struct CharacterReferenceColliders {
    [[nodiscard]] std::vector<Collider*> GetColliders(BodyCollider::BodyColliderType type) const;
    [[nodiscard]] std::vector<BodyCollider*> GetBodyColliders(BodyCollider::BodyColliderType type) const;

    Collider* hatCollider = nullptr;
    Collider* headCollider = nullptr;
    Collider* eyesCollider = nullptr;
    Collider* faceCollider = nullptr;
    Collider* mouthCollider = nullptr;
    Collider* neckCollider = nullptr;
    Collider* bodyCollider = nullptr;
    // Saved accessories name their place by an index into this, so its order is save format.
    std::vector<BodyCollider*> bodyColliders;
};
