/*
 * Keeps a placed item fixed to one point of a hair strand or to a body node. Attaching records the
 * item's offset and angle against its new support, and UpdatePosition later rebuilds the world
 * position from those values as the support moves. The depth comes from the shared layerOrder plus
 * a private offset for back hair. StopFollowingHair undoes the link in both directions but leaves
 * the node's parent as it is.
 */
#include "accessories/Accessory.h"

#include "accessories/AccessoryManager.h"
#include "character/parts/CharacterLayeredRenderer.h"
#include "core/boot/SharedGameState.h"
#include "core/device/ConditionalLock.h"
#include "engine/base/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/strand/Hair.h"
#include "salon/itemmenu/Catalogue.h"

namespace {

constexpr int kFirstPoint = 2;
constexpr float kPointReach = 1.0f;

float PushZOf(Accessory::PushZType type) {
    switch (type) {
        case Accessory::PushZType::OutsideBox: return -0.05f;
        case Accessory::PushZType::BackHair: return -0.005f;
        case Accessory::PushZType::InsideBox: break;
    }
    return 0.0f;
}

// Falls back to kFirstPoint when no point lies closer than kPointReach. The result may still be 0
// or 1, which SetPointIndex raises to 2.
int NearestPoint(const CustomLineRenderer& ribbon, Vec2 position) {
    int nearest = kFirstPoint;
    float nearestDistance = kPointReach;
    for (int i = 0; i < CustomLineRenderer::vertexCount; ++i) {
        const float distance = Distance(Vec2(ribbon.points[size_t(i)].position), position);
        if (distance >= nearestDistance) continue;
        nearest = i;
        nearestDistance = distance;
    }
    return nearest;
}

}  // namespace

void Accessory::OnCreate() {
    collider = GetNode().Get<Collider>();
    _renderers = GetNode().AllInChildren<Renderer>(true);
}

bool Accessory::IsUnlocked() const {
    // The locks are collected once, at the first call, so one added to the node later is not
    // asked. An item without locks counts as unlocked, because all_of holds for an empty list.
    if (!_locks) {
        _locks.emplace();
        for (const auto& component : GetNode().Components()) {
            if (const auto* lock = dynamic_cast<const ConditionalLock*>(component.get())) _locks->push_back(lock);
        }
    }
    return std::ranges::all_of(*_locks, &ConditionalLock::IsUnlocked);
}

void Accessory::FreeAccessory() {
    AccessoryManager::FreeAccessory(this);
}

void Accessory::OnAccessoryStartDrag(STTouch& /*touch*/) {
    SetPropertyBlockPushZ(PushZType::OutsideBox);
}

const std::string& Accessory::GetAccessoryName() const {
    return referenceBlueprint ? referenceBlueprint->referenceName : GetNode().name;
}

void Accessory::SetVisible(bool visible) {
    if (collider) collider->SetEnabled(visible);
    for (Renderer* renderer : _renderers) {
        renderer->SetEnabled(visible);
    }
}

void Accessory::AttachToHair(Hair& hair) {
    Node& node = GetNode();
    placed = true;
    node.SetParent(&hair.GetNode());
    hairObjectToFollow = &hair;
    if (std::ranges::count(hair.accessories, this, &Ref<Accessory>::Get) == 0) hair.accessories.emplace_back(this);

    // Read after SetParent, so that it is in the strand's frame, like the ribbon's points.
    const Vec2 position = node.LocalPosition();
    SetPointIndex(NearestPoint(*hair.customLineRenderer, position));
    positionOffset = {position - Vec2(hair.customLineRenderer->points[size_t(pointIndex)].position), 0.0f};
    // The point must be settled first, for ComputeHairRotation reads pointIndex. With the strand
    // at 90 degrees and the item at 30, angle is 60; once the strand turns to 100, UpdatePosition
    // gives the item 100 - 60 = 40.
    angle = ComputeHairRotation() - node.Euler().z;

    _individualExtraZOffset = hair.isBackHair ? -AccessoryManager::Instance()->backHairAccessoriesPlaneZOffset() : 0.0f;
    SetPropertyBlockPushZ(hair.isBackHair ? PushZType::BackHair : PushZType::OutsideBox);
    if (DebugAttachments) Log::Info("{} attached to hair {}", node.name, hair.GetNode().name);
}

// UpdatePosition looks at hairObjectToFollow first and this method does not clear it, so an item
// coming off a strand must have gone through StopFollowingHair.
void Accessory::AttachToTransform(Node& target) {
    Node& node = GetNode();
    placed = true;
    if (node.Parent() != &target) node.SetParent(&target);
    positionOffset = localToParentPosition = node.LocalPosition();
    angle = node.LocalEuler().z;

    _individualExtraZOffset = 0.0f;
    SetPropertyBlockPushZ(PushZType::OutsideBox);
    if (DebugAttachments) Log::Info("{} attached to transform {}", node.name, target.name);
}

void Accessory::SetPointIndex(int index) {
    pointIndex = Clamp(index, kFirstPoint, CustomLineRenderer::vertexCount - 1);
}

float Accessory::ComputeHairRotation() const {
    const CustomLineRenderer& ribbon = *hairObjectToFollow->customLineRenderer;
    // Reads the point before pointIndex too, so the index must be at least 1; at() throws on a
    // value outside the ribbon.
    const Vec3 step = ribbon.points.at(size_t(pointIndex - 1)).position - ribbon.points.at(size_t(pointIndex)).position;
    const Vec3 towardsRoot = ribbon.GetNode().VectorToWorld(step);
    return std::atan2(towardsRoot.y, towardsRoot.x) * kRadToDeg;
}

void Accessory::UpdatePosition() {
    if (!placed || !layerOrder) return;
    Node& node = GetNode();
    const float z = layerOrder->renderZOffset + _individualExtraZOffset;

    if (const Hair* hair = hairObjectToFollow) {
        const Vec3 point = hair->customLineRenderer->points.at(size_t(pointIndex)).position;
        node.SetPosition({Vec2(hair->GetNode().PointToWorld(point + positionOffset)), z});
        node.SetEuler({0.0f, 0.0f, ComputeHairRotation() - angle});
    } else if (const Node* parent = node.Parent()) {
        node.SetPosition({Vec2(parent->PointToWorld(localToParentPosition)), z});
    }
}

void Accessory::StopFollowingHair() {
    // The scene tree is left alone here; AccessoryManager::UnparentInMainThread queues that step
    // for its next Update.
    if (Hair* hair = std::exchange(hairObjectToFollow, nullptr)) std::erase(hair->accessories, this);
    placed = false;
}

void Accessory::SetPropertyBlockPushZ(PushZType type) {
    // The last type is remembered to skip repeated writes. It starts as InsideBox, so asking for
    // InsideBox first writes nothing.
    if (SharedGameState::loadedSceneType() != SceneType::Salon || type == _currentPushZType) return;
    _currentPushZType = type;
    for (Renderer* renderer : _renderers) {
        renderer->overrides.SetFloat(AccessoryManager::accessoriesAccessoriesPushZid(), PushZOf(type));
    }
}
