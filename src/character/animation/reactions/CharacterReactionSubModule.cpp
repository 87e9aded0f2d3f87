/*
 * Delays a reaction by a moment after the work that earned it. TryToTriggerReaction sets a time,
 * Tick waits for it and hands over to the character's reactions, and AbortTriggerReaction cancels
 * in between.
 */
#include "character/animation/reactions/CharacterReactionSubModule.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"

namespace {

constexpr float kProbabilityAfterAbort = 0.5f;

}  // namespace

void CharacterReactionSubModule::Setup(Character* character) {
    _character = character;
}

void CharacterReactionSubModule::TryToTriggerReaction() {
    // Each call replaces the pending reaction: it restarts the delay, or drops the reaction if the
    // cooldown forbids one.
    _tryTriggerReaction = canTriggerGenericCharacterReaction && _character &&
                          _character->characterAnimationController->reactions.CanPlayGenericReaction(
                              reactionCooldownTime + reactionDelay);
    if (_tryTriggerReaction) _tryTriggerReactionTime = Time::Now() + reactionDelay;
}

void CharacterReactionSubModule::AbortTriggerReaction() {
    if (std::exchange(_tryTriggerReaction, false)) _tryTriggerReactionWasAborted = true;
}

void CharacterReactionSubModule::Tick() {
    if (!canTriggerGenericCharacterReaction || !_tryTriggerReaction || Time::Now() <= _tryTriggerReactionTime) return;
    _tryTriggerReaction = false;
    // An earlier abort affects just one reaction, which then gets the probability 0.5.
    const bool wasAborted = std::exchange(_tryTriggerReactionWasAborted, false);
    // A leaning of 0.5 gives -0.5 to 1.5, so about three draws in four are positive.
    const float negPos = Random::Range(-1.0f, 1.0f) + negPosProbability;
    const float smallBig = Random::Range(-1.0f, 1.0f) + smallBigProbability;
    _character->characterAnimationController->reactions.TryTriggerGenericReaction(
        wasAborted ? kProbabilityAfterAbort : reactionProbability, negPos, smallBig);
}
