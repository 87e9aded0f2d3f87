#pragma once

#include <span>

#include "character/animation/AnimationTypes.h"
#include "salon/tools/Tool.h"

class CharacterAnimator;
class CharacterAudio;

// Base of the tools that work on strands. They change strands only in Action(ToolAction), on the hair worker, and each
// in its own plane; their other hooks make sounds and particles and move the character.
class HairTool : public Tool {
public:
    using Tool::Action;

protected:
    [[nodiscard]] std::span<Hair* const> Strands() const;
    [[nodiscard]] bool Affects(const Hair& hair) const;
    // Lets the strands go on relaxing for a few steps.
    void KeepHairMoving() const;
    // The finger's speed across the screen's plane, in metres a second.
    [[nodiscard]] static float Speed(const ToolAction& action);

    // Main thread only.
    [[nodiscard]] static float PanOf(const STTouch& touch);
    [[nodiscard]] CharacterAnimator& Acting() const;
    // Null while a reaction has the floor.
    [[nodiscard]] CharacterAudio* IdleVoice() const;
    void RequestLoop(AnimatorLoopType loop) const;
};
