/*
 * Turns a finger on the mouth into the lipstick blend position. Touches cast a ray at the mouth
 * collider: before activation they time how long the finger stays on it, and afterwards they steer
 * the spring. Tick fades the phase, counts down the delayed end and writes the animator's
 * parameters. A lifted finger and one too long outside both finish through EndArea.
 */
#include "character/animation/areas/MouthInteractionArea.h"

#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimator.h"
#include "core/game/Game.h"
#include "core/util/MathExtensions.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "render/magnifier/ZoomManager.h"

namespace {

const Name kLipstick("Lipstick");
const Name kApplyingLipstick("ApplyingLipstick");
const Name kXParam("LipStickXInput");
const Name kYParam("LipStickYInput");

constexpr float kReach = 20.0f;
constexpr float kStartDelay = 0.1f;
constexpr float kOutsideDelay = 0.2f;
constexpr Vec2 kEndDelays{0.2f, 0.3f};
constexpr Vec2 kSpeedFactors{0.9f, 1.5f};

}  // namespace

void MouthInteractionArea::Init(Character& character, CharacterAnimator& characterAnimator) {
    CharacterInteractionArea::Init(character, characterAnimator);
    _mouthCollider = character.characterReferences->colliders.mouthCollider;
}

void MouthInteractionArea::TouchStart(STTouch& touch) {
    // A negative delay means that no end is pending, so a new touch cancels the one left by the
    // last.
    _delayDeactive = -1.0f;
    StartOrUpdateArea(touch);
    _randomSpeedFactor = Random::Range(kSpeedFactors.x, kSpeedFactors.y);
}

void MouthInteractionArea::TouchEnd(STTouch&) {
    if (_active) _delayDeactive = Random::Range(kEndDelays.x, kEndDelays.y);
}

void MouthInteractionArea::StartOrUpdateArea(const STTouch& touch) {
    const ZoomManager& magnifier = *ZoomManager::Instance();
    const bool onMouth = _mouthCollider->Raycast(magnifier.GetRay(touch), kReach).has_value();
    const Vec2 point = magnifier.GetZoomAreaWorldPosition(touch);
    if (_active) {
        FollowFinger(onMouth, point);
    } else {
        WaitForPose(onMouth, point);
    }
}

void MouthInteractionArea::FollowFinger(bool onMouth, Vec2 point) {
    if (onMouth) currentBlendPos.SetTarget(TranslateDiff(_startPos - point), true);
    _outsideTime = onMouth ? 0.0f : _outsideTime + Time::Delta();
    if (_outsideTime > kOutsideDelay) EndArea();
}

void MouthInteractionArea::WaitForPose(bool onMouth, Vec2 point) {
    if (!onMouth || _insideTime <= kStartDelay) {
        _insideTime = onMouth ? _insideTime + Time::Delta() : 0.0f;
        return;
    }
    _active = true;
    _outsideTime = 0.0f;
    // Only a fully faded pose takes a new anchor. Coming back during a fade-out keeps the old one,
    // so the blend position does not jump.
    if (_weigth <= 0.0f) _startPos = point;
}

void MouthInteractionArea::Tick() {
    if (_delayDeactive > 0.0f) {
        _delayDeactive -= Time::Delta();
        if (_delayDeactive <= 0.0f) EndArea();
    }
    StepFade(_active);
    _characterAnimator->SetBool(kApplyingLipstick, _active);
    // Scaling by the phase brings both parameters to zero as the fade ends, wherever the spring
    // is.
    const Vec2 blend = currentBlendPos.Update(Game::clampedDeltaTime) * _weigth;
    SetAnimationParameters(blend.x, blend.y);
}

void MouthInteractionArea::EndArea() {
    _characterAnimator->SetBool(kLipstick, false);
    SetActive(false);
}

void MouthInteractionArea::SetAnimationParameters(float x, float y) {
    _characterAnimator->SetFloat(kXParam, x);
    _characterAnimator->SetFloat(kYParam, y);
}

// The sign is dropped first, so opposite movements give the same blend. With maxTouchDistance at
// 1, a difference of (-0.5, 0.25) enters the curve as 0.5 and 0.25. maxTouchDistance must not be
// zero.
Vec2 MouthInteractionArea::TranslateDiff(Vec2 difference) const {
    const Vec2 reach = glm::abs(difference) / maxTouchDistance;
    return {AnimationCurveExtensions::EvaluateSigned(touchRemapCurve, reach.x),
            AnimationCurveExtensions::EvaluateSigned(touchRemapCurve, reach.y)};
}

// The ray is met with a plane through the centre of the collider's bounds, so a ray that misses
// the mouth can still be measured; a gap of 0.3 gives 0.09.
float MouthInteractionArea::DistanceToMouth(const Ray& ray) const {
    float distance = 0.0f;
    Plane(_mouthCollider->GetNode().Forward(), _mouthCollider->WorldBounds().center).Raycast(ray, distance);
    const Vec3 point = ray.At(distance);
    return LengthSquared(point - _mouthCollider->ClosestPoint(point));
}
