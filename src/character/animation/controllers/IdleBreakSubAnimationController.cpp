/*
 * Starts one of several idle fidgets at random intervals while the character is in the salon, and
 * calls them off on a touch. Tick waits for _nextBreakTime, TriggerBreak picks a fidget that
 * differs from the last, and both it and OnTouch push that time forward.
 */
#include "character/animation/controllers/IdleBreakSubAnimationController.h"

#include "character/animation/CharacterAnimator.h"
#include "core/touch/SimplyTouch.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"

namespace {

const Name kTrigger("IdleBreakerTrigger");
const Name kSelector("IdleBreakerSelector");
const Name kAbortTrigger("AbortIdleBreakTrigger");

constexpr float kStartExtraTime = 5.0f;
constexpr int kFirstBreaker = int(IdleBreakerSelectorID::IdleBreakerA);
constexpr int kLastBreaker = int(IdleBreakerSelectorID::IdleBreakerC);

}  // namespace

void IdleBreakSubAnimationController::Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon) {
    CharacterSubAnimationController::Init(character, characterAnimator, inSalon);
    // Leaving here keeps _nextBreakTime at the largest float, so Tick does not start a fidget by
    // itself.
    if (!characterAnimator.enableInteractionAreasOverride) return;

    if (SimplyTouch* router = inSalon ? SimplyTouch::Instance() : nullptr) {
        router->AddTouchDelegate({this, &IdleBreakSubAnimationController::OnTouch}, STTouchPriority::lowestPriority);
    }
    // The first fidget comes later than the following ones: 10 to 15 seconds plus 5, so 15 to 20.
    SetNextBreakTime(kStartExtraTime);
}

void IdleBreakSubAnimationController::Tick() {
    if (_inSalon && Time::Now() > _nextBreakTime) TriggerBreak();
}

void IdleBreakSubAnimationController::SetNextBreakTime(float extraTime) {
    _nextBreakTime = Time::Now() + Random::Range(idleBreakTimer.x, idleBreakTimer.y) + extraTime;
}

void IdleBreakSubAnimationController::TriggerBreak() {
    int index = Random::Range(kFirstBreaker, kLastBreaker + 1);
    // A repeat moves on to the next fidget, and IdleBreakerC wraps round to IdleBreakerA.
    if (index == _previousIdleBreakerIndex) index = index == kLastBreaker ? kFirstBreaker : index + 1;
    _previousIdleBreakerIndex = index;

    _characterAnimator->SetInteger(kSelector, index);
    _characterAnimator->SetTrigger(kTrigger);
    // An abort trigger still set from an earlier touch could cut the new fidget short.
    _characterAnimator->ResetTrigger(kAbortTrigger);
    SetNextBreakTime(0.0f);
}

void IdleBreakSubAnimationController::OnTouch(TouchList&) {
    if (!IsActiveEnabeledAndNotEntering()) return;
    _characterAnimator->SetTrigger(kAbortTrigger);
    // Also withdraws a fidget that was asked for but has not begun.
    _characterAnimator->ResetTrigger(kTrigger);
    _characterAnimator->SetInteger(kSelector, int(IdleBreakerSelectorID::None));
    SetNextBreakTime(touchDelayTime);
}
