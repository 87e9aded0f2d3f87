/*
 * Turns a chair's move into an animator trigger and a weight for the chair layer. TriggerChairMove
 * sets the target weight, and Tick eases the layer towards it while in the salon, active and not
 * entering.
 */
#include "character/animation/controllers/ChairMoveAnimationSubController.h"

#include "character/animation/CharacterAnimator.h"
#include "core/game/AnimationCurveManager.h"
#include "engine/base/Time.h"

namespace {

const Name kTrigger("ChairMoveTrigger");
const Name kDirection("ChairMoveDir");

constexpr float kMinDistanceForMove = 0.5f;
constexpr float kStrengthEasing = 16.0f;

}  // namespace

void ChairMoveAnimationSubController::Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon) {
    CharacterSubAnimationController::Init(character, characterAnimator, inSalon);
    if (const AnimationCurveManager* curves = AnimationCurveManager::Instance()) {
        _moveToWeightCurve = curves->moveDistanceToChairMovementWeight;
    }
}

void ChairMoveAnimationSubController::TriggerChairMove(float moveDirection) {
    if (std::abs(moveDirection) <= kMinDistanceForMove) return;
    // Stored before the check, so a move made while inactive or entering still sets the weight
    // that Tick later eases to. A move of -2 reads the curve at 2 and sends direction -1.
    _targetStrenght = Clamp01(_moveToWeightCurve.Evaluate(std::abs(moveDirection)));
    if (!IsActiveEnabeledAndNotEntering()) return;
    _characterAnimator->SetInteger(kDirection, int(Sign(moveDirection)));
    _characterAnimator->SetTrigger(kTrigger);
}

void ChairMoveAnimationSubController::Tick() {
    if (!_inSalon || !IsActiveEnabeledAndNotEntering()) return;
    // A frame of 0.02 seconds covers 0.32 of the remaining gap.
    _currentStrengt = Lerp(_currentStrengt, _targetStrenght, kStrengthEasing * Time::Delta());
    _characterAnimator->SetLayerWeight(AnimatorLayer::MoveChair, _currentStrengt);
}
