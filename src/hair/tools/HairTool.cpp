/*
 * Gives the hair tools short ways to the strands, voice and animation of the current character.
 * Everything except Speed and PanOf goes through `character`, which must be set before a tool
 * acts.
 */
#include "hair/tools/HairTool.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/CharacterAnimator.h"
#include "core/sound/AudioManager.h"
#include "hair/CharacterHairs.h"
#include "hair/strand/Hair.h"

std::span<Hair* const> HairTool::Strands() const {
    return character->characterHairs->hairs;
}

bool HairTool::Affects(const Hair& hair) const {
    return HasAny(affectedHairLocationTypes, hair.locationType);
}

void HairTool::KeepHairMoving() const {
    constexpr int kSteps = 10;
    // Sets the count instead of adding to it, so calls on every frame of a stroke do not pile up.
    character->characterHairs->hairUpdates = kSteps;
}

float HairTool::Speed(const ToolAction& action) {
    // Depth is dropped. A move of 0.1 in 0.02 seconds gives 5, and deltaTime must not be zero.
    return Length(Vec2(action.touchWorldPos - action.prevTouchWorldPos)) / action.deltaTime;
}

float HairTool::PanOf(const STTouch& touch) {
    return AudioManager::GetPan(touch.Position.x);
}

CharacterAnimator& HairTool::Acting() const {
    return *character->characterAnimator;
}

CharacterAudio* HairTool::IdleVoice() const {
    return Acting().IsInReactionState() ? nullptr : character->characterAudio.get();
}

void HairTool::RequestLoop(AnimatorLoopType loop) const {
    character->characterAnimationController->loop.ActiveLoopUpdate(loop, AnimatorLoopPriority::Tool);
}
