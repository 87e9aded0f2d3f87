/*
 * Filters a character's body colliders by type, keeping their order; a type without parts gives an
 * empty list. GetColliders passes on each part's collider pointer unchecked, so an entry can be
 * null.
 */
#include "character/colliders/CharacterReferenceColliders.h"

std::vector<Collider*> CharacterReferenceColliders::GetColliders(BodyCollider::BodyColliderType type) const {
    std::vector<Collider*> found;
    for (const BodyCollider* body : GetBodyColliders(type)) {
        found.push_back(body->collider);
    }
    return found;
}

std::vector<BodyCollider*> CharacterReferenceColliders::GetBodyColliders(BodyCollider::BodyColliderType type) const {
    std::vector<BodyCollider*> found;
    for (BodyCollider* body : bodyColliders) {
        if (body->colliderType == type) found.push_back(body);
    }
    return found;
}
