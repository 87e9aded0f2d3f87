/*
 * Holds at most one flinch and plays it after a delay. A tool calls BeginStroke, then NoteCut for
 * the strands it cut, and only then Consider, which reads the beard flag that NoteCut gathers over
 * the stroke.
 */
#include "hair/tools/cutting/CutReaction.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"
#include "engine/base/Time.h"
#include "hair/strand/Hair.h"

namespace {

constexpr float kFirstCutDelay = 0.2f;
constexpr float kFastCutDelay = 0.05f;

}  // namespace

void CutReaction::BeginStroke() {
    _fistCut = true;
    _didCutBeard = false;
}

void CutReaction::NoteCut(const Hair& hair) {
    _didCutBeard |= hair.isBeard;
}

void CutReaction::Consider(const Character& character, const Tool::ToolAction& action, float startlingSpeed) {
    // The flag is used up here, so speed matters only from the second cutting step on.
    if (std::exchange(_fistCut, false)) return Schedule(action.touchWorldPos, 1.0f, _didCutBeard, kFirstCutDelay);
    const float speed = Distance(action.touchWorldPos, action.prevTouchWorldPos) / action.deltaTime;
    if (speed > startlingSpeed && character.characterAnimationController->reactions.CanPlayExpression(action.time)) {
        Schedule(action.touchWorldPos, 1.0f, _didCutBeard, kFastCutDelay);
    }
}

void CutReaction::Schedule(const Vec3& worldPos, float probebility, bool reactToBeard, float delay) {
    // A new request replaces one still waiting, and its own delay starts from the full value.
    _pending = {worldPos, probebility, reactToBeard, delay};
}

void CutReaction::CountDown(Character& character) {
    // With frames of 0.06 s, a delay of 0.2 runs 0.14, 0.08, 0.02, -0.04 and fires on the fourth
    // call.
    if (!_pending || (_pending->delay -= Time::Delta()) >= 0.0f) return;
    const Pending due = *std::exchange(_pending, {});
    character.characterAnimationController->reactions.TriggetCutReaction(due.position, due.probebility,
                                                                         due.reactToBeard);
}
