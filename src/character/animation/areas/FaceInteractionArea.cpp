/*
 * Drives the face-rub blend position from a finger, measured from the face collider's node.
 * TouchUpdate sets the spring's target and decides when the area switches on. The base class's
 * Tick fades the layer, runs Sway while active and counts down _deactivateTimer, which TouchUpdate
 * and TouchEnd arm. Init must come first, since touches use the pointers it stores.
 */
#include "character/animation/areas/FaceInteractionArea.h"

#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/CharacterAnimator.h"
#include "character/voice/CharacterAudio.h"
#include "core/game/Game.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "render/magnifier/ZoomManager.h"

namespace {

const Name kXParam("FaceRubXInput");
const Name kYParam("FaceRubYInput");

constexpr float kStartDelay = 0.1f;
constexpr float kTapDelay = 0.8f;
constexpr float kTouchEndDelay = 0.2f;
constexpr float kOutsideFaceDelay = 0.8f;

constexpr float kReach = 10.0f;
constexpr float kRubScale = 2.0f;
constexpr Vec2 kSpeedFactors{0.9f, 1.5f};
// The band across the eyes, around the face's point, that always counts as the face.
constexpr float kEyesHalfWidth = 0.35f;
constexpr Vec2 kEyesHeights{-0.05f, 0.2f};

constexpr float kQuickRubVelocityLow = 7.0f;
constexpr float kQuickRubVelocityHigh = 10.0f;
constexpr float kQuickRubMemory = 2.0f;
constexpr float kQuickRubForgetting = 0.8f;
constexpr float kQuickRubThreshold = 0.4f;

Vec2 WorldPoint(const STTouch& touch) {
    return ZoomManager::Instance()->GetZoomAreaWorldPosition(touch);
}

}  // namespace

void FaceInteractionArea::Init(Character& character, CharacterAnimator& characterAnimator) {
    CharacterInteractionArea::Init(character, characterAnimator);
    _interactionPoint = &character.characterReferences->colliders.faceCollider->GetNode();
}

void FaceInteractionArea::TouchStart(STTouch& touch) {
    // First, or the jump from where the last stroke ended would count as scrubbing.
    _prevTouchPos = WorldPoint(touch);
    TouchUpdate(touch);
    _randomSpeedFactor = Random::Range(kSpeedFactors.x, kSpeedFactors.y);
    // Blinking is off while the finger is down, even beside the face; TouchEnd turns it on again
    // before the layer has faded out.
    _characterAnimationController->eyeBlink.Activate(false);
}

void FaceInteractionArea::TouchUpdate(STTouch& touch) {
    const Vec2 point = WorldPoint(touch);
    const Vec2 offset = point - Vec2(_interactionPoint->Position());
    const bool onFace = IsOnFace(touch, offset);

    Vec2 rubTarget;
    if (_active) {
        // The timer is armed only in the frame that leaves the face, so later frames outside let
        // it run down from 0.8 seconds instead of restarting it. Coming back cancels it.
        if (onFace || _isTouchingFace) _deactivateTimer = onFace ? kNoTimer : kOutsideFaceDelay;
        // During scrubbing the target stays at zero, so the spring heads back to the centre.
        if (!UpdateQuickRub(Distance(point, _prevTouchPos) / Time::Delta())) rubTarget = offset;
        if (!_characterAnimator->IsInReactionState()) _character->characterAudio->PlayFaceRubLoopUpdate();
    } else {
        WaitForRub(onFace);
    }
    springRubPos.SetTarget(rubTarget, true);
    _isTouchingFace = onFace;
    _prevTouchPos = point;
}

void FaceInteractionArea::TouchEnd(STTouch& touch) {
    _deactivateTimer = touch.Tapped() ? kTapDelay : kTouchEndDelay;
    _characterAnimationController->eyeBlink.Activate(true);
}

bool FaceInteractionArea::IsOnFace(const STTouch& touch, Vec2 offset) const {
    if (std::abs(offset.x) < kEyesHalfWidth && offset.y > kEyesHeights.x && offset.y < kEyesHeights.y) return true;
    Collider& head = *_character->characterReferences->colliders.headCollider;
    return head.Raycast(ZoomManager::Instance()->GetRay(touch), kReach).has_value();
}

// Above a speed of 10 the memory jumps to 2 seconds at once; above 7 it grows in real time, and
// otherwise it drains at 0.8 a second. A full memory thus needs (2 - 0.4) / 0.8 = 2 seconds of
// slow movement before the face follows again.
bool FaceInteractionArea::UpdateQuickRub(float speed) {
    const float change = Time::Delta() * (speed > kQuickRubVelocityLow ? 1.0f : -kQuickRubForgetting);
    _timeOverThreshold =
        speed > kQuickRubVelocityHigh ? kQuickRubMemory : Clamp(_timeOverThreshold + change, 0.0f, kQuickRubMemory);
    return _timeOverThreshold > kQuickRubThreshold;
}

void FaceInteractionArea::WaitForRub(bool onFace) {
    if (onFace && _touchingFaceTime > kStartDelay) {
        Activate(true);
        return;
    }
    _touchingFaceTime = onFace ? _touchingFaceTime + Time::Delta() : 0.0f;
}

void FaceInteractionArea::Sway(Vec2 wobble) {
    const Vec2 rub = springRubPos.Update(Game::clampedDeltaTime) * kRubScale + wobble;
    _characterAnimator->SetFloat(kXParam, rub.x);
    _characterAnimator->SetFloat(kYParam, rub.y);
}

void FaceInteractionArea::Activate(bool activate) {
    SwayingInteractionArea::Activate(activate);
    _touchingFaceTime = 0.0f;
}
