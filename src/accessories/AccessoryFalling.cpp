/*
 * Moves one released accessory down out of view under gravity. The constructor fixes the starting
 * speed, the spin and the end scale from the drag's last step, and Update then advances the pose
 * until the item is low enough to be freed.
 */
#include "accessories/AccessoryFalling.h"

#include "accessories/Accessory.h"
#include "core/game/Game.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"

namespace {

constexpr float kGravity = 20.0f;
constexpr float kGoneBelowY = -2.0f;
constexpr float kShrinkRate = 10.0f;

constexpr float kMaxThrowSpeed = 5.0f;
constexpr float kGentleThrowSpin = 30.0f;
constexpr float kHardThrowSpin = 90.0f;
constexpr float kHardThrowStep = 0.1f;

constexpr float kHopSpeed = 5.0f;
constexpr float kHopDrift = 0.5f;
constexpr float kHopSpin = 45.0f;

}  // namespace

AccessoryFalling::AccessoryFalling(Accessory& item, Curve fallOffCurve, float targetZ)
    : accessory(&item),
      _fallOffCurve(std::move(fallOffCurve)),
      _animateStartTime(Game::time),
      _originalRotation(item.GetNode().Rotation()),
      _targetScale(std::max(item.GetNode().LocalScale().x, item.startinScale.x / 2)),
      _originalZ(item.GetNode().Position().z),
      _targetZ(targetZ) {
    const float fingerStep = Length(item.deltaVelocity);
    // Exactly zero means that the finger was at rest or that AccessoryDragging::Release turned the
    // drag down. The hop rises at 5 against a gravity of 20, so it peaks after about 0.25 s, some
    // 0.6 m up.
    if (fingerStep == 0.0f) {
        _velocity = {Random::Range(-kHopDrift, kHopDrift), kHopSpeed, 0.0f};
        _rotationAngle = Random::Range(-kHopSpin, kHopSpin);
        return;
    }
    _velocity = ClampLength(item.deltaMovement / Time::Delta(), kMaxThrowSpeed);
    // A finger step of 0.05 gives 0.05 / 0.1 = 0.5, hence a turn of up to 60 degrees, signed by
    // the sideways direction of the throw.
    const float spin = Lerp(kGentleThrowSpin, kHardThrowSpin, fingerStep / kHardThrowStep);
    _rotationAngle = Random::Range(0.0f, spin) * Sign(_velocity.x);
}

bool AccessoryFalling::Update() {
    if (!accessory) return false;
    Node& node = accessory->GetNode();
    const float deltaTime = Time::Delta();
    const float progress = _fallOffCurve.Evaluate(Time::Now() - _animateStartTime);

    _velocity.y -= kGravity * deltaTime;
    const Vec2 position = node.Position() + _velocity * deltaTime;
    // Doubling the progress brings the item to its target depth once the curve reaches 0.5.
    node.SetPosition({position, Lerp(_originalZ, _targetZ, 2.0f * progress)});
    node.SetRotation(_originalRotation * AngleAxis(LerpAngle(0.0f, _rotationAngle, progress), kForward));
    if (accessory->SupportsMultiTouchScaleRotation()) {
        node.SetLocalScale(Lerp(node.LocalScale(), _targetScale, deltaTime * kShrinkRate));
    }
    return position.y < kGoneBelowY;
}
