/*
 * Chooses the character's reactions to tools, cuts, falling clothes and finished work, and starts
 * them through TriggerReaction, which sets a selector and a trigger on the animator. Glances at
 * tools are only noted at first and carried out by Tick after a short delay. Time stamps shared
 * between the methods keep reactions apart: a generic one holds back cuts for a while, and any
 * reaction holds back expressions.
 */
#include "character/animation/reactions/ReactionsSubAnimationController.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimator.h"
#include "character/voice/CharacterAudio.h"
#include "core/game/Game.h"
#include "core/game/SalonEnterManager.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "hair/CharacterHairs.h"
#include "salon/tools/ToolGUI.h"

namespace {

using enum CharacterReactionType;

// These must match the animator's own names to the letter, so they cannot be changed here alone.
const Name kStartTrigger("ReactionStartTrigger");
const Name kSelector("ReactionSeletor");
const Name kAbortTrigger("ReactionAbortTrigger");
const Name kRestState("None");
const Name kCutOffX("CutOffXInput");
const Name kCutTag("CutReaction");

constexpr int kLayer = int(AnimatorLayer::Reactions);
constexpr int kAbortCode = -1;
constexpr float kReactionPenaltyTime = 4.0f;

constexpr Vec2 kGlanceDelay{0.2f, 0.4f};
constexpr float kSideMemory = 1.0f;
constexpr float kLeastSideDistance = 0.25f;

constexpr float kCutPauseAfterGeneric = 8.0f;
constexpr float kCutSideWidth = 0.4f;
constexpr float kCutSideEasing = 8.0f;

}  // namespace

void ReactionsSubAnimationController::Tick() {
    if (!_inSalon || !IsActiveEnabeledAndNotEntering()) return;
    // Covers a share of the remaining way each tick: 16 percent of it at 0.02 seconds.
    _currentX = Lerp(_currentX, _targetX, kCutSideEasing * Time::Delta());
    _characterAnimator->SetFloat(kCutOffX, _currentX);
    if (_lookAtToolGUI && Time::Now() > _triggerLookAtToolsDelayedTime) TriggerLookAtToolsDelayed();
}

void ReactionsSubAnimationController::TriggerReaction(CharacterReactionType reaction) {
    if (!IsActiveEnabeledAndNotEntering()) return;
    _characterAnimator->SetInteger(kSelector, int(reaction));
    _characterAnimator->SetTrigger(kStartTrigger);
    _lastTimeReactedToTool = Time::Now();
}

void ReactionsSubAnimationController::AbortCurrentReaction() {
    // At rest there is nothing to stop, and an abort trigger left set could hit the next reaction.
    if (IsAtStart()) return;
    _characterAnimator->SetInteger(kSelector, kAbortCode);
    _characterAnimator->SetTrigger(kAbortTrigger);
    _characterAnimator->ResetTrigger(kStartTrigger);
}

void ReactionsSubAnimationController::TriggerLookAtTools(ToolGUI& toolGUI) {
    if (Game::Instance()->salonEnterManager->IsEnteringSalon() || _characterAnimator->IsInReactionState()) return;
    if (Time::Now() < _lookAtToolsTimeStamp + lookAtToolsBetweenTime || _prevLookAtToolGUI.Get() == &toolGUI) return;
    // Another tool chosen during the delay takes the place of the waiting one and draws a new
    // delay.
    _lookAtToolGUI = &toolGUI;
    _triggerLookAtToolsDelayedTime = Time::Now() + Random::Range(kGlanceDelay.x, kGlanceDelay.y);
}

void ReactionsSubAnimationController::TriggerLookAtToolsDelayed() {
    // Has to come before ChooseGlance, which avoids repeating lastSide.
    if (Time::Now() > _lookAtToolsTimeStamp + kSideMemory) lastSide = None;
    const CharacterReactionType glance = ChooseGlance(_lookAtToolGUI->GetNode().Position());
    // Cleared even if no glance follows, or Tick would come back here every time.
    _prevLookAtToolGUI = std::exchange(_lookAtToolGUI, nullptr);
    if (glance == None) return;

    TriggerReaction(glance);
    lastSide = glance;
    if (Random::Value() > 0.5f) _character->characterAudio->PlayReactionToolSelect();
    _lookAtToolsTimeStamp = Time::Now();
}

CharacterReactionType ReactionsSubAnimationController::ChooseGlance(const Vec3& iconPosition) const {
    // The character's right is its local +x.
    const Vec2 local(_character->GetNode().PointToLocal(iconPosition));
    // A tool at local (0.5, 0) gives LookAtToolsRight, and LookAtToolsMiddle if the last glance
    // went right already. A tool close to the centre gives None after a glance to the middle.
    if (Length(local) > kLeastSideDistance) {
        if (local.x > 0.0f && lastSide != LookAtToolsRight) return LookAtToolsRight;
        if (local.x < 0.0f) return lastSide == LookAtToolsLeft ? LookAtToolsMiddle : LookAtToolsLeft;
    }
    return lastSide == LookAtToolsMiddle ? None : LookAtToolsMiddle;
}

void ReactionsSubAnimationController::TriggerClothReaction() {
    _lastClothReaction = ChooseClothReaction();
    TriggerReaction(_lastClothReaction);
}

// Never the same twice running.
CharacterReactionType ReactionsSubAnimationController::ChooseClothReaction() const {
    // The bands are 0.4, 0.4 and 0.2 wide, and a repeat falls through to another choice. After
    // ClothesDropShortA, a draw of 0.3 gives ClothesDropShortB; after ClothesDropStandard, a draw
    // of 0.9 leads to a second draw between the two short ones.
    const float draw = Random::Value();
    if (draw < 0.4f && _lastClothReaction != ClothesDropShortA) return ClothesDropShortA;
    if (draw < 0.8f) return _lastClothReaction == ClothesDropShortB ? ClothesDropStandard : ClothesDropShortB;
    if (_lastClothReaction != ClothesDropStandard) return ClothesDropStandard;
    return Random::Value() < 0.5f ? ClothesDropShortB : ClothesDropShortA;
}

void ReactionsSubAnimationController::TriggetCutReaction(const Vec3& cutPos, float probebilityToReact, bool cutBeard) {
    if (Random::Value() > probebilityToReact) return;
    // Despite its name, the field holds the moment of the last generic reaction, not the time
    // passed since.
    if (Time::Now() < _timeSinceLastGenericReaction + kCutPauseAfterGeneric) return;
    _lastCutVariation = !_lastCutVariation;

    if (cutPos.y < _character->characterHairs->hairCenter->Position().y) {
        TriggerReaction(cutBeard ? CutBeardB : None);
        return;
    }
    // Maps the side to a blend value: -0.4 gives 0, the middle 0.5 and 0.2 gives 0.75.
    _targetX = InverseLerp(-kCutSideWidth, kCutSideWidth, _character->GetNode().PointToLocal(cutPos).x);
    // With no cut reaction showing, the value can jump to the new side. During one, Tick eases it
    // over so that the pose does not snap.
    if (!IsAtCutReaction()) {
        _currentX = _targetX;
        _characterAnimator->SetFloat(kCutOffX, _currentX);
    }
    TriggerReaction(_lastCutVariation ? CutUpA : CutUpB);
}

void ReactionsSubAnimationController::TryTriggerGenericReaction(float reactionProbability, float negPosProbability,
                                                                float smallBigProbability) {
    if (Random::Value() > Clamp01(reactionProbability)) return;
    // Set before the reaction is triggered, so the cooldown starts even if TriggerReaction turns
    // it down.
    _timeSinceLastGenericReaction = Time::Now();
    // Only the signs of the two leanings count here. Two zeros give ReactionPositiveSmall.
    const bool big = smallBigProbability > 0.0f;
    if (negPosProbability >= 0.0f) {
        TriggerReaction(big ? ReactionPositiveBig : ReactionPositiveSmall);
    } else {
        TriggerReaction(big ? ReactionNegativeBig : ReactionNegativeSmall);
    }
}

bool ReactionsSubAnimationController::CanPlayGenericReaction(float cooldownTime) const {
    // Zero means that there has been no generic reaction yet. Without this case the first one
    // would have to wait out a cooldown counted from time 0.
    return Approximately(_timeSinceLastGenericReaction, 0.0f) ||
           Time::Now() > _timeSinceLastGenericReaction + cooldownTime;
}

bool ReactionsSubAnimationController::CanPlayExpression(float currentTime) const {
    // After a reaction at time 10, expressions are allowed again once 14 has passed.
    return _lastTimeReactedToTool + kReactionPenaltyTime < currentTime;
}

bool ReactionsSubAnimationController::IsAtStart() const {
    // While a reaction is blending in, the current state is still the rest state, so a coming clip
    // has to be ruled out too.
    return _characterAnimator->GetCurrentAnimatorStateInfo(kLayer).name == kRestState &&
           _characterAnimator->GetNextAnimatorClipInfoCount(kLayer) == 0;
}

bool ReactionsSubAnimationController::IsAtCutReaction() const {
    return _characterAnimator->GetCurrentAnimatorStateInfo(kLayer).tag == kCutTag;
}
