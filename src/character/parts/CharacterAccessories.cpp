/*
 * Attaches accessories to the character, keeps track of them and lets them go again.
 * TryPlaceAccessory leaves lashes and clothes to the character's eyes and clothes; the rest are
 * projected onto the character's plane and tried against hair and body parts, then other
 * accessories, and last the outside collider. What sticks gets a layer order and joins
 * _accessories in order of arrival, and RemoveAccessory undoes both. Init must run before placing
 * or loading, as it stores the character and the manager that those steps use.
 */
#include "character/parts/CharacterAccessories.h"

#include "accessories/AccessoryManager.h"
#include "accessories/clothes/ClothAccessory.h"
#include "accessories/lashes/EyelashSet.h"
#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/parts/CharacterClothes.h"
#include "character/parts/CharacterEyes.h"
#include "character/parts/CharacterLayeredRenderer.h"
#include "character/record/SerializedCharacterAccessories.h"
#include "core/game/Game.h"
#include "engine/base/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/strand/Hair.h"
#include "render/scene/CameraManager.h"

namespace {

using Area = BodyCollider::BodyColliderType;

constexpr float kProjectedDepth = 10.0f;
constexpr float kStrandReach = 0.1f;
constexpr float kSquaredStrandTouch = 0.001f;
// Added to a plain distance and to a squared one. Back hair 0.05 away counts as 0.07 and loses to
// front hair at 0.06. As the handicap exceeds kSquaredStrandTouch, back hair is found only by its
// distance to the middle, not by touch.
constexpr float kBackHairHandicap = 0.02f;

bool CanCarry(const Hair& strand) {
    return !strand.isVisuallyRemoved && !strand.customLineRenderer->isInvisible &&
           strand.hairType() != HairTypeEnum::Eyebrows;
}

// Outside is left out because it is the last resort, which Attach tries by itself after everything
// else.
bool CanCarry(const BodyCollider& part) {
    return part.collider && part.colliderType != Area::Outside && part.colliderType != Area::Eye;
}

}  // namespace

// The list is emptied without freeing or detaching what was in it. The outside part is looked up
// once here, so a later change to the body colliders needs another Init.
void CharacterAccessories::Init(Character& character) {
    _character = &character;
    _accessories.clear();
    _accessoryManager = AccessoryManager::Instance();

    const Colliders parts = BodyColliders();
    const auto outside = std::ranges::find(parts, Area::Outside, &BodyCollider::colliderType);
    _outsideBodyCollider = outside == parts.end() ? nullptr : *outside;
}

CharacterAccessories::Colliders CharacterAccessories::BodyColliders() const {
    return _character->characterReferences->colliders.bodyColliders;
}

bool CharacterAccessories::TryPlaceAccessory(Accessory& accessory) {
    // Lashes and clothes return early, so they get no layer order here and do not join the list.
    if (const auto* lashes = dynamic_cast<EyelashSet*>(&accessory)) {
        return _character->characterEyes->GetClosestEyelashPositionType(*lashes) != CharacterEyes::Position::None;
    }
    if (auto* cloth = dynamic_cast<ClothAccessory*>(&accessory)) {
        if (!_character->characterClothes->TryPlaceCloth(*cloth)) return false;
        cloth->OnAccessoryAttached();
        return true;
    }

    const bool stuck = Attach(accessory);
    if (stuck) {
        AddOnTop(accessory);
        accessory.OnAccessoryAttached();
    }
    // The front of the list is the accessory added longest ago, so that one falls to make room for
    // the newest.
    if (accessoriesCount() > maxAccessories) Drop(*_accessories.front());
    return stuck;
}

// Stops at the first surface that takes the accessory. Hair comes before the body only when the
// priority list for this accessory type starts with a hair part; otherwise the body parts are
// tried first, in the order of that list.
bool CharacterAccessories::Attach(Accessory& accessory) {
    const std::vector<BodyCollider*> parts =
        _accessoryManager->CharacterCollidersToPrioritizedList(BodyColliders(), accessory.accessoryType);
    const bool hairFirst = !parts.empty() && parts.front() && parts.front()->colliderType == Area::Hair;

    if (hairFirst && AttachAccessoryToHair(accessory)) return true;
    if (AttachAccessoryToTransform(accessory, parts)) return true;
    if (!hairFirst && AttachAccessoryToHair(accessory)) return true;
    return TryAttachAccessoryToOther(accessory) || AttachAccessoryToOutsideCollider(accessory);
}

// Moves the bounds along the camera's rays from their own depth to the plane through the
// character's root, so that an accessory held in front of the character is compared with what it
// covers on screen. Only two opposite corners are projected, which is enough for a box.
Bounds CharacterAccessories::ProjectAccessoryBounds(const Accessory& accessory) const {
    const Camera& camera = *Game::Instance()->cameraManager->mainCamera;
    const Plane plane(kForward, _character->characterRootPos);
    const Bounds own = accessory.collider->WorldBounds();
    const auto project = [&](Vec2 corner) {
        const Ray ray = camera.ScreenRay(camera.WorldToScreen({corner, own.center.z}));
        float distance = 0.0f;
        // A ray that misses the plane has no meeting point, so its origin stands in.
        return plane.Raycast(ray, distance) ? ray.At(distance) : ray.origin;
    };

    Bounds projected{project(own.Min()), {}};
    projected.Include(project(own.Max()));
    // Gives the flat projection a depth of 5 to either side of the plane, so that parts a little
    // before or behind it still intersect.
    projected.extents.z = kProjectedDepth / 2;
    return projected;
}

// The strand that passes nearest to the middle, if that is near enough; or else one that the bounds touch.
Hair* CharacterAccessories::FindStrandUnder(const Bounds& projected) const {
    Hair* nearest = nullptr;
    Hair* touched = nullptr;
    float nearestDistance = kStrandReach;
    float touchedGap = kSquaredStrandTouch;

    for (Hair* strand : _character->characterHairs->hairs) {
        if (!CanCarry(*strand)) continue;
        const float handicap = strand->isBackHair ? kBackHairHandicap : 0.0f;
        // Distance is measured to the strand's points, not to the line between them, so widely
        // spaced points make a strand harder to find.
        for (const CustomLineVertex& vertex : strand->customLineRenderer->points) {
            const Vec3 point = strand->GetNode().PointToWorld(vertex.position);
            const float distance = Distance(Vec2(point), Vec2(projected.center)) + handicap;
            if (distance < nearestDistance) {
                nearest = strand;
                nearestDistance = distance;
            }
            // This gap is squared, unlike the distance above, and so is its limit. It is 0 for a
            // point inside the bounds.
            const float gap = LengthSquared(projected.ClosestPoint(point) - point) + handicap;
            if (gap < touchedGap) {
                touched = strand;
                touchedGap = gap;
            }
        }
    }
    return nearest ? nearest : touched;
}

bool CharacterAccessories::AttachAccessoryToHair(Accessory& accessory) {
    Hair* strand = FindStrandUnder(ProjectAccessoryBounds(accessory));
    if (!strand) return false;

    // On back hair it would slip behind whatever part of the body it was dropped on.
    const bool prefersBody = strand->isBackHair && accessory.accessoryType == AccessoryType::Other;
    // The body attempt attaches the accessory itself when it succeeds, and the strand is used only
    // if no part lies under it. Either way something holds it, hence the plain true below.
    if (!prefersBody || !AttachAccessoryToTransform(accessory, BodyColliders())) accessory.AttachToHair(*strand);
    return true;
}

// The first match in the list wins, so its order is the priority. A part that holds the
// accessory's middle still beats one that is merely touched, even if the touched one comes
// earlier.
bool CharacterAccessories::AttachAccessoryToTransform(Accessory& accessory, Colliders colliders) {
    const Bounds projected = ProjectAccessoryBounds(accessory);
    const BodyCollider* under = nullptr;
    const BodyCollider* touched = nullptr;
    for (const BodyCollider* part : colliders) {
        if (!part || !CanCarry(*part)) continue;
        const Bounds bounds = part->collider->WorldBounds();
        // Uses the part's own depth, so this tests x and y only.
        if (!under && bounds.Contains({Vec2(projected.center), bounds.center.z})) under = part;
        if (!touched && bounds.Intersects(projected)) touched = part;
    }
    if (!under && !touched) return false;
    AttachAccessoryToCollider(accessory, under ? *under : *touched);
    return true;
}

// Takes over what the other accessory hangs on, its strand or its parent node, rather than hanging
// on the accessory itself. The two therefore stay independent, and removing the lower one does not
// take the upper one along.
bool CharacterAccessories::TryAttachAccessoryToOther(Accessory& accessory) {
    Bounds projected = ProjectAccessoryBounds(accessory);
    for (const Accessory* other : _accessories) {
        if (!other || !other->placed) continue;
        projected.center.z = other->collider->WorldBounds().center.z;
        if (!projected.Intersects(ProjectAccessoryBounds(*other))) continue;

        if (other->hairObjectToFollow) {
            accessory.AttachToHair(*other->hairObjectToFollow);
        } else {
            accessory.AttachToTransform(*other->GetNode().Parent());
        }
        return true;
    }
    return false;
}

bool CharacterAccessories::AttachAccessoryToOutsideCollider(Accessory& accessory) {
    // Without an outside part the accessory stays unattached, and TryPlaceAccessory reports
    // failure.
    if (!_outsideBodyCollider) return false;
    AttachAccessoryToCollider(accessory, *_outsideBodyCollider);
    return true;
}

void CharacterAccessories::AttachAccessoryToCollider(Accessory& accessory, const BodyCollider& collider) {
    const Collider* face = _character->characterReferences->colliders.faceCollider;
    // Glasses go to the face whichever part they were dropped on, as long as there is a face
    // collider.
    const bool ridesTheFace = face && accessory.accessoryType == AccessoryType::Glasses;
    accessory.AttachToTransform(ridesTheFace ? face->GetNode() : collider.GetNode());
}

void CharacterAccessories::AddOnTop(Accessory& accessory) {
    // The layer order is handed back in RemoveAccessory, so an accessory must not come here again
    // while it still holds one.
    accessory.layerOrder = _character->layeredRenderer->GetLayerOrder();
    _accessories.emplace_back(&accessory);
}

// A null instance is still passed on, so that the restoring step can log the missing name. Unlike
// TryPlaceAccessory, this does not apply maxAccessories.
void CharacterAccessories::AddLoadedAccessory(const SerializedAccessory& info, Accessory* instance) {
    if (info.hairObjectToFollowID == SerializedAccessory::kNone) {
        RestoreOnTransform(info, instance);
    } else {
        RestoreOnHair(info, instance);
    }
    if (!instance) return;
    Node& node = instance->GetNode();
    node.SetLocalScale({info.scale, info.scale, node.LocalScale().z});
    AddOnTop(*instance);
}

void CharacterAccessories::RestoreOnTransform(const SerializedAccessory& info, Accessory* instance) {
    const Colliders parts = BodyColliders();
    // The ID is an index into the body colliders, so the -1 that AttachmentTransformToID gives for
    // an unknown node is turned away here too.
    if (info.transformToFollowID < 0 || info.transformToFollowID >= std::ssize(parts)) {
        return Log::Warning("Could not find transform to set the accessoryInstance on: name:{}", info.accessoryName);
    }
    if (!instance) return Log::Warning("Accessory not found: name:{}", info.accessoryName);

    Node& part = parts[size_t(info.transformToFollowID)]->GetNode();
    Node& node = instance->GetNode();
    // The saved offset and angle are relative to the part, so the node must be its child before
    // they are set.
    node.SetParent(&part, Node::Keep::LocalPose);
    node.SetLocalPosition(info.positionOffset);
    node.SetLocalEuler({0.0f, 0.0f, info.angle});
    instance->AttachToTransform(part);
}

void CharacterAccessories::RestoreOnHair(const SerializedAccessory& info, Accessory* instance) {
    const std::vector<Hair*>& strands = _character->characterHairs->hairs;
    const auto strand = std::ranges::find(strands, info.hairObjectToFollowID, &Hair::hairId);
    // A strand that is gone or visually removed cannot hold anything, and this is not logged.
    if (strand == strands.end() || (*strand)->isVisuallyRemoved) return;
    if (!instance) {
        return Log::Warning("Could not find Accessory with name: {}, skipping spawning it.", info.accessoryName);
    }
    instance->AttachToHair(**strand);
    // Written after attaching, so that the saved point, offset and angle have the last word.
    instance->SetPointIndex(info.pointIndex);
    instance->positionOffset = info.positionOffset;
    instance->angle = info.angle;
}

void CharacterAccessories::RemoveAccessory(Accessory& accessory) {
    // The exchange clears the pointer as it frees the order, so a second removal does not free it
    // twice.
    if (accessory.layerOrder) _character->layeredRenderer->FreeLayerOrder(std::exchange(accessory.layerOrder, nullptr));
    std::erase(_accessories, &accessory);
    accessory.StopFollowingHair();
    if (_accessoryManager) _accessoryManager->UnparentInMainThread(accessory);
}

void CharacterAccessories::Drop(Accessory& accessory) {
    RemoveAccessory(accessory);
    _accessoryManager->AnimateFall(accessory);
}

void CharacterAccessories::DestroyExistingAccessories() {
    while (!_accessories.empty()) {
        // Popped before the null check, since RemoveAccessory cannot take out a null entry and the
        // loop would never end.
        Accessory* newest = _accessories.back();
        _accessories.pop_back();
        if (!newest) continue;
        RemoveAccessory(*newest);
        newest->FreeAccessory();
    }
}

void CharacterAccessories::TryRemoveAccessoriesOnHairAboveIndex(Hair& strand, int index) {
    // Loops over a copy, so that the strand's own list may change while accessories drop. With
    // index 5, one at point 5 stays and one at 6 falls.
    for (Accessory* accessory : std::vector(strand.accessories)) {
        if (accessory && accessory->pointIndex > index) Drop(*accessory);
    }
}

void CharacterAccessories::UpdatePositions() {
    for (Accessory* accessory : _accessories) {
        if (accessory) accessory->UpdatePosition();
    }
}

// The inverse of the lookup in RestoreOnTransform: the position in the body colliders is the saved
// ID. If several parts share the node, the first is taken.
int CharacterAccessories::AttachmentTransformToID(const Node* transform) const {
    const Colliders parts = BodyColliders();
    const auto found = std::ranges::find(parts, transform, [](const BodyCollider* part) { return &part->GetNode(); });
    return found == parts.end() ? -1 : int(found - parts.begin());
}

void CharacterAccessories::SetStencilFoAccessories(int id, int readMask, Compare compare, StencilOp passOp) {
    for (Accessory* accessory : _accessories) {
        if (accessory) AccessoryManager::SetStencilParameters(*accessory, id, readMask, compare, passOp);
    }
}

// Gives top left, top right, bottom left and bottom right in the node's own axes, so the corners
// turn with it. A box of size (2, 1) centred on 0 has its first corner at (-1, 0.5) before the
// node's transform. The collider must be a box, or the cast throws std::bad_cast.
std::array<Vec3, 4> CharacterAccessories::GetCornersOfObject(const Accessory& accessory) {
    const Node& node = accessory.GetNode();
    const BoxCollider& box = dynamic_cast<const BoxCollider&>(*accessory.collider);
    const auto corner = [&](float x, float y) {
        return node.PointToWorld({Vec2(box.center) + Vec2(box.size) * Vec2(x, y) * 0.5f, 0.0f});
    };
    return {corner(-1, 1), corner(1, 1), corner(-1, -1), corner(1, -1)};
}
