#include "accessories/box/AccessoryPlacerShadow.h"

#include "accessories/Accessory.h"
#include "engine/base/Time.h"

namespace {

// How far behind the box the item is when the shadow begins to follow, and when it has gone.
constexpr float kFollowFrom = 0.1f;
constexpr float kGoneAt = 0.5f;
constexpr float kMaxRetreat = 0.25f;
constexpr float kAppearTime = 0.25f;

}  // namespace

AccessoryPlacerShadow::AccessoryPlacerShadow(Node& shadow)
    : _trans(shadow), _startPosition(shadow.LocalPosition()), _startScale(shadow.LocalScale()) {}

// A box squashes when it is pressed and hops while it is picked, and the shadow stays where the box holds it.
Vec3 AccessoryPlacerShadow::StartPosition() const {
    const Node* box = _trans.Parent();
    return box ? box->PointToWorld(_startPosition) : _startPosition;
}

void AccessoryPlacerShadow::Appear() {
    _appearTime = Time::Now();
}

void AccessoryPlacerShadow::Update(const Accessory& item) {
    const Vec3 start = StartPosition();
    const Vec3 position = item.GetNode().Position();
    const float away = InverseLerp(kFollowFrom, kGoneAt, start.z - position.z);
    const float z = std::max(Lerp(start.z, position.z, away), start.z - kMaxRetreat);
    _trans.SetPosition(Lerp(start, Vec3(position.x, _trans.Position().y, z), away));

    const float appeared = (Time::Now() - _appearTime) / kAppearTime;
    _trans.SetLocalScale(Lerp(_trans.LocalScale(), _startScale * (1.0f - away), appeared));
}
