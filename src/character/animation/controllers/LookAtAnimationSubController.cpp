/*
 * Turns a finger on the screen into a gaze. OnTouch picks up one pressed touch, UpdateTarget finds
 * the world point under it, and LookAt makes that a 2D blend target with a time limit. UpdateEyes
 * moves the gaze to the target, or back to the centre when time is up, and feeds the animator's
 * two inputs, while UpdateLayer fades the layer.
 */
#include "character/animation/controllers/LookAtAnimationSubController.h"

#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/CharacterAnimator.h"
#include "character/animation/FadePhase.h"
#include "core/game/AnimationCurveManager.h"
#include "core/touch/SimplyTouch.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/pictures/CharacterSelectSpawn.h"
#include "render/magnifier/ZoomManager.h"

namespace {

const Name kLookAtX("LookAtXInput");
const Name kLookAtY("LookAtYInput");

constexpr float kEyeDelay = 0.3f;
constexpr float kReturnSpeed = 8.0f;
constexpr float kLeastMove = 0.02f;
constexpr float kPatienceOnFace = 0.2f;
constexpr float kBlinkingDistance = 0.4f;
constexpr float kLeastTimeBetweenBlinks = 0.4f;

// How long a look lasts.
constexpr float kLookAtTap = 1.0f;
constexpr float kLookAtMove = 2.0f;
constexpr float kLookAtLift = 0.2f;

// Without keys a curve could not carry the fade, so an ease from 0 to 1 stands in for it.
Curve OrEaseInOut(const Curve& curve) {
    return curve.keys.empty() ? Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f) : curve;
}

}  // namespace

void LookAtAnimationSubController::Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon) {
    CharacterSubAnimationController::Init(character, characterAnimator, inSalon);
    _interactionPoint = &character.characterReferences->colliders.faceCollider->GetNode();
    if (const AnimationCurveManager* curves = AnimationCurveManager::Instance()) {
        _fadeInCurve = OrEaseInOut(curves->lookAtFadeInCurve);
        _fadeOutCurve = OrEaseInOut(curves->lookAtFadeOutCurve);
        _worldToBlendMagnitude = curves->lookAtWorldToBlendMagnitude;
    }
    if (SimplyTouch* router = SimplyTouch::Instance()) {
        router->AddTouchDelegate({this, &LookAtAnimationSubController::OnTouch}, STTouchPriority::lowestPriority);
    }
    if (MainMenuManager::Instance()) Activate(true);
}

void LookAtAnimationSubController::OnTouch(TouchList& touches) {
    // Further fingers are ignored until the followed one is released. If several are pressed in
    // the same list, the last one is kept.
    if (_lookAtTouch || (_inSalon && !IsActiveEnabeledAndNotEntering())) return;
    for (STTouch* touch : touches) {
        if (touch->State == STTouchState::Press) _lookAtTouch = touch;
    }
}

void LookAtAnimationSubController::Tick() {
    // Works with the _lookAtActive left by the previous tick. The target is updated before the
    // eyes so that a new touch counts at once, and a jump drawn at the end shows from the next
    // tick.
    UpdateLayer();
    UpdateTarget();
    UpdateEyes();
    JumpEyes();
}

bool LookAtAnimationSubController::CanLookAt() const {
    if (!_inSalon) return true;
    return !_characterAnimator->IsInteractionAreaActive() &&
           !skippAnimations.IsAnimatorPlayingClips(*_characterAnimator, int(AnimatorLayer::Base));
}

void LookAtAnimationSubController::UpdateLayer() {
    if (_lookAtActive && _active && CanLookAt()) {
        // _weigth is a position along the fade curve, not the layer's weight. With a fadeInTime of
        // 0.2, a tick of 0.02 seconds moves it by 0.1.
        _weigth = Clamp01(_weigth + Time::Delta() / fadeInTime);
        _characterAnimator->SetLayerWeight(AnimatorLayer::LookAt, _fadeInCurve.Evaluate(_weigth));
    } else if (_weigth > 0.0f) {
        _weigth = Clamp01(_weigth - Time::Delta() / fadeOutTime);
        _characterAnimator->SetLayerWeight(AnimatorLayer::LookAt, _fadeOutCurve.Evaluate(_weigth));
    }
}

std::optional<Vec3> LookAtAnimationSubController::PointUnder(const STTouch& touch) const {
    if (_inSalon) return ZoomManager::Instance()->GetZoomAreaWorldPosition(touch);

    const CharacterSelectSpawn* spawn = _character->characterSelectSpawn;
    if (!spawn) return std::nullopt;
    // That camera draws a small picture, whose pixels are not the screen's.
    const Ray ray = spawn->characterCamera.camera->ViewportRay(touch.Position / Screen::Size());
    float distance = 0.0f;
    return spawn->touchPlane.Raycast(ray, distance) ? ray.At(distance) : Vec3();
}

void LookAtAnimationSubController::UpdateTarget() {
    if (!_lookAtTouch) return;
    const STTouch& touch = *_lookAtTouch;
    // Let go before the early return below, so that a release without a point does not leave the
    // touch held. The local reference still serves for the last look.
    if (touch.State == STTouchState::Release) _lookAtTouch = nullptr;

    const std::optional<Vec3> point = PointUnder(touch);
    if (!point) return;
    if (_inSalon) {
        const bool onFace = ZoomManager::Instance()->IsApproximatelyTouchingFace(touch);
        _touchingFaceTime = onFace ? _touchingFaceTime + Time::Delta() : 0.0f;
        // A finger resting on the face for more than 0.2 seconds ends the look, as the largest
        // float is past any limit. If the finger also moves far enough in this tick, LookAt below
        // sets the time back to 0 and the look goes on.
        if (_touchingFaceTime > kPatienceOnFace) _lookAtTime = std::numeric_limits<float>::max();
    }

    if (touch.State == STTouchState::Press) {
        LookAt(*point, kLookAtTap);
    } else if (touch.State == STTouchState::Release) {
        LookAt(*point, touch.Tapped() ? kLookAtTap : kLookAtLift);
    } else if (Distance(*point, _currentLookAtPosition) > kLeastMove) {
        // The distance is measured from the last point looked at, not from the last tick, so a
        // slow drift adds up until it passes 0.02.
        LookAt(*point, kLookAtMove);
    }
}

void LookAtAnimationSubController::LookAt(const Vec3& point, float seconds) {
    const Vec3 offset = point - _interactionPoint->Position();
    const Vec3 blend = Normalized(offset) * (_inSalon ? _worldToBlendMagnitude.Evaluate(Length(offset)) : 1.0f);
    // The depth is dropped and x is mirrored. Outside the salon, an offset of (3, 4, 0) has the
    // direction (0.6, 0.8) and gives the target (-0.6, 0.8).
    _targetLookAt = ClampLength(Vec2(-blend.x, blend.y), 1.0f);
    _lookAtTime = 0.0f;
    _lookAtTimeLimit = seconds;
    _currentLookAtPosition = point;
}

void LookAtAnimationSubController::UpdateEyes() {
    _lookAtTime += Time::Delta();
    // The eyes set off 0.3 seconds late, so the limit is extended by as much: a tap of 1 second
    // ends after 1.3 and leaves about 1 for the gaze.
    if (_lookAtTime >= _lookAtTimeLimit + kEyeDelay) {
        SetLookAtActive(false);
        _currentLookAt = MoveTowards(_currentLookAt, Vec2(), kReturnSpeed * Time::Delta());
        // True only on the first tick of the way back, so the return brings at most one blink.
        if (!std::exchange(_startLookingBack, true)) TryBlink();
        // Makes the next look wait for kEyeDelay again. A new target during a running look does
        // not reset this, so the eyes follow it without delay.
        _lookAtTimeSinceStartLooking = 0.0f;
    } else if ((_lookAtTimeSinceStartLooking += Time::Delta()) > kEyeDelay) {
        const Vec2 turned(AngleAxis(_randomOffset.x, kForward) * Vec3(_targetLookAt, 0.0f));
        // The jump first turns the target, then changes its length: a length of 1 with an offset
        // of -0.3 aims at 0.7.
        const Vec2 aim = turned + Normalized(turned) * _randomOffset.y;
        _currentLookAt = MoveTowards(_currentLookAt, aim, eyeSpeed * Time::Delta());
        if (Distance(_currentLookAt, _targetLookAt) > kBlinkingDistance) TryBlink();
        SetLookAtActive(true);
        _startLookingBack = false;
    }
    _characterAnimator->SetFloat(kLookAtX, _currentLookAt.x);
    _characterAnimator->SetFloat(kLookAtY, _currentLookAt.y);
}

// Real eyes never rest on one spot.
void LookAtAnimationSubController::JumpEyes() {
    if (!useRandomEyeJump || Time::Now() <= _randomOffsetTime) return;
    _randomOffset.x = Random::Range(eyeJumpRangeAngle.x, eyeJumpRangeAngle.y);
    _randomOffset.y = Random::Range(eyeJumpRangeDistance.x, eyeJumpRangeDistance.y);
    _randomOffsetTime = Time::Now() + Random::Range(eyeJumpFrequency.x, eyeJumpFrequency.y);
}

void LookAtAnimationSubController::SetLookAtActive(bool active) {
    if (std::exchange(_lookAtActive, active) == active) return;
    if (active) {
        // The same phase can mean different weights on the two curves, so it is carried over from
        // the outgoing curve to the incoming one to keep the layer from jumping.
        _weigth = MatchingPhase(_fadeOutCurve, _fadeInCurve, _weigth);
        TryBlink();
    } else {
        _weigth = MatchingPhase(_fadeInCurve, _fadeOutCurve, _weigth);
    }
}

void LookAtAnimationSubController::TryBlink() {
    if (Time::Now() <= _lastBlinkTime + kLeastTimeBetweenBlinks) return;
    _character->characterAnimationController->eyeBlink.DoEyeBlink();
    // Noted even if eyeBlink refuses, so the next attempt from here waits 0.4 seconds either way.
    _lastBlinkTime = Time::Now();
}
