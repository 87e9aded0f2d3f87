/*
 * Schedules blinks at random times and lets others ask for one sooner. The mode picks a range of
 * seconds, SetNextEyeBlinkTime draws a due time from it, and LateTick calls DoEyeBlink once that
 * time has come. A blink that is carried out draws the next due time, whoever asked for it.
 */
#include "character/animation/controllers/EyeBlinkSubAnimationController.h"

#include "character/animation/CharacterAnimator.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"

namespace {

constexpr float kLeastTimeBetweenBlinks = 0.2f;

}  // namespace

void EyeBlinkSubAnimationController::Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon) {
    CharacterSubAnimationController::Init(character, characterAnimator, inSalon);
    // Loads the range for Normal. As Normal is also the starting mode, no due time is drawn here
    // at first; Activate does that.
    SetEyeBlinkMode(EyeBlinkModeType::Normal);
}

void EyeBlinkSubAnimationController::Activate(bool activate) {
    CharacterSubAnimationController::Activate(activate);
    if (activate) {
        SetNextEyeBlinkTime();
        return;
    }
    _nextEyeBlinkTime = -1.0f;
    _characterAnimator->ResetEyeBlink();
}

void EyeBlinkSubAnimationController::LateTick() {
    if (_active && Time::Now() >= _nextEyeBlinkTime) DoEyeBlink();
}

Vec2 EyeBlinkSubAnimationController::TimerFor(EyeBlinkModeType mode) const {
    switch (mode) {
        case EyeBlinkModeType::Normal: return eyeBlinkTimerNormal;
        case EyeBlinkModeType::LessFrequent: return eyeBlinkTimerLessFrequent;
        case EyeBlinkModeType::MoreFrequent: return eyeBlinkTimerMoreFrequent;
        case EyeBlinkModeType::None: break;
    }
    return Vec2(kInfinity);
}

void EyeBlinkSubAnimationController::SetEyeBlinkMode(EyeBlinkModeType mode) {
    if (!enabled) return;
    _currentEyeBlinkTimer = TimerFor(mode);
    if (std::exchange(_currentEyeBlinkMode, mode) != mode) SetNextEyeBlinkTime();
}

void EyeBlinkSubAnimationController::SetNextEyeBlinkTime() {
    const Vec2 range = _currentEyeBlinkTimer;
    // An infinite range, as for None, stops the scheduled blinks, though DoEyeBlink still answers
    // direct calls. With the range 3 to 7 at time 10, the next blink falls between 13 and 17.
    _nextEyeBlinkTime = std::isinf(range.x) ? kInfinity : Time::Now() + Random::Range(range.x, range.y);
}

bool EyeBlinkSubAnimationController::CanBlink() const {
    return !skippAnimations.IsAnimatorPlayingClips(*_characterAnimator, int(AnimatorLayer::Base));
}

void EyeBlinkSubAnimationController::DoEyeBlink() {
    if (!IsActiveEnabeledAndNotEntering()) return;
    // A refusal leaves the due time as it was, so a blink that LateTick found due is tried again
    // each tick until it goes through.
    if (Time::Now() <= _lastBlinkTime + kLeastTimeBetweenBlinks || !CanBlink()) return;
    _characterAnimator->DoEyeBlink();
    _lastBlinkTime = Time::Now();
    SetNextEyeBlinkTime();
}
