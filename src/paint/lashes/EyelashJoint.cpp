/*
 * Grows, shortens, sways and hides one stretch of a lash by moving two bones. Callers set a target
 * length or push the joint with a touch; LateUpdate then moves the current length towards the
 * target, turns it into an offset along local y and adds a springy sway in world space. Touches
 * must come before LateUpdate in a frame, because it clears the touch flag at its end. A length at
 * or below the minimum collapses the base bone.
 */
#include "paint/lashes/EyelashJoint.h"

#include "core/game/Game.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace {

constexpr SpringConfiguration kSwaySpring{400.0f, 14.0f};
constexpr SpringConfiguration kBounceSpring{300.0f, 10.0f};

constexpr float kGrowRate = 8.0f;
constexpr float kStaggerPerBone = 4.0f / 24.0f;
constexpr float kMinGrowLength = 0.2f;
constexpr float kMinWipeLength = 0.2f;

constexpr float kStepBounce = 0.03f;
constexpr float kIdleBounce = 0.01f;
constexpr float kWaitingBounce = 0.05f;
constexpr float kBounceDecay = 8.0f;

constexpr float kShortSway = 0.3f;
constexpr float kLongSway = 0.8f;
constexpr float kSwayDecay = 10.0f;
constexpr float kSwayFromMotion = 3.0f;
constexpr float kTouchedScale = 1.1f;
constexpr float kScaleRate = 16.0f;
constexpr float kTipLift = 0.02f;
constexpr float kHiddenZ = 0.02f;

}  // namespace

EyelashJoint::EyelashJoint() {
    _lengthJointSpring.SetConfiguration(kSwaySpring);
    _growSpring.SetConfiguration(kBounceSpring);
}

void EyelashJoint::Init(Vec2 minMaxScale) {
    // The rest pose is read once: a later Init may find the base bone scaled to nothing and moved,
    // and would take that for its rest pose.
    if (!_isSetUp) {
        _isSetUp = true;
        _prevLengthJointPosition = lengthJoint->Position();
        _initBaseJointScale = baseJoint->LocalScale();
        _initBaseJointPosition = baseJoint->LocalPosition();
        _isMirrored = lengthJoint->LocalPosition().y < 0.0f;
    }
    _minMaxScale = minMaxScale;
    SetBaseScale(currentLength);
}

void EyelashJoint::SetBaseScale(float scale) {
    lengthTarget = Clamp01(scale);
    // A negative length is a delay: bone index 3 starts at -0.5, and at 8 units a second it passes
    // zero after about 0.06 seconds.
    currentLength = -kStaggerPerBone * float(baseJointBoneIndex);
    _currentLengthRepositionAmount =
        Approximately(lengthTarget, 0.0f) ? 0.0f : Lerp(_minMaxScale.x, _minMaxScale.y, lengthTarget);
    ApplyLengthJointPosition();
    ApplyBaseScale();
}

void EyelashJoint::AddBaseScaleDelta(float delta) {
    // Growth skips the shortest lengths: a target of 0 with a delta of 0.04 becomes 0.24. Wiping
    // from below 0.2 goes straight to 0.
    if (delta > 0.0f) lengthTarget = std::max(lengthTarget, kMinGrowLength);
    if (delta < 0.0f && lengthTarget < kMinWipeLength) lengthTarget = 0.0f;
    _growSpringBounce = delta == 0.0f ? kIdleBounce : kStepBounce * Sign(delta);
    lengthTarget = Clamp01(lengthTarget + delta);
}

void EyelashJoint::TouchReposition(Vec2 touchDeltaInPixels) {
    const float give = Lerp(kShortSway, kLongSway, currentLength);
    const Vec2 push = Vec2(touchDeltaInPixels.x, -touchDeltaInPixels.y) * give / Screen::Size();
    _touchRepositioning = ClampLength(_touchRepositioning + push, give);
    _isBeingInteracted = true;
}

void EyelashJoint::LateUpdate() {
    const float deltaTime = Time::Delta();
    currentLength = MoveTowards(currentLength, lengthTarget, kGrowRate * deltaTime);
    if (currentLength < 0.0f) _growSpringBounce = kWaitingBounce;
    _currentLengthRepositionAmount = Lerp(_minMaxScale.x, _minMaxScale.y, currentLength);
    EaseInteraction(deltaTime);

    // Must be read before the local position is rewritten below, or last frame's sway, which that
    // removes, would count as motion of the lid.
    const Vec2 lag = _prevLengthJointPosition - Vec2(lengthJoint->Position());
    const Vec2 swayTarget =
        _disableSpringPhysicsOnCurrentFrame ? Vec2() : lag * kSwayFromMotion * currentLength + _touchRepositioning;
    ApplyLengthJointPosition();
    ApplyBaseScale();
    const Vec2 sway = _lengthJointSpring.Update(swayTarget, Game::clampedDeltaTime);
    lengthJoint->SetPosition(lengthJoint->Position() + Vec3(sway, currentLength * kTipLift));

    // Stored even when the physics are off for this frame, so a jump does not show up as lag in
    // the next one.
    _prevLengthJointPosition = lengthJoint->Position();
    _isBeingInteracted = false;
    _disableSpringPhysicsOnCurrentFrame = false;
}

void EyelashJoint::EaseInteraction(float deltaTime) {
    if (!_isBeingInteracted || _disableSpringPhysicsOnCurrentFrame) {
        _touchRepositioning = Lerp(_touchRepositioning, Vec2(), kSwayDecay * deltaTime);
    }
    const float scale = _isBeingInteracted ? kTouchedScale : 1.0f;
    _interactionBaseScale = Lerp(_interactionBaseScale, scale, kScaleRate * deltaTime);
    _growSpringBounce = Lerp(_growSpringBounce, 0.0f, kBounceDecay * deltaTime);
}

// Each call advances the grow spring by a frame's time, so an extra call speeds the bounce up.
void EyelashJoint::ApplyLengthJointPosition() {
    const float offset = _growSpring.Update(_growSpringBounce, Game::clampedDeltaTime) + _currentLengthRepositionAmount;
    lengthJoint->SetLocalPosition({0.0f, _isMirrored ? -offset : offset, 0.0f});
}

void EyelashJoint::ApplyBaseScale() {
    _hasVisibleLength = _currentLengthRepositionAmount > _minMaxScale.x;
    if (_hasVisibleLength) {
        baseJoint->SetLocalScale(_initBaseJointScale * _interactionBaseScale);
        baseJoint->SetLocalPosition(_initBaseJointPosition);
    } else {
        baseJoint->SetLocalScale(0.0f);
        baseJoint->SetLocalPosition({Vec2(baseJoint->LocalPosition()), kHiddenZ});
    }
}
