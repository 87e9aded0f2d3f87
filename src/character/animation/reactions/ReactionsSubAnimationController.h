#pragma once

#include "character/animation/controllers/CharacterSubAnimationController.h"
#include "engine/math/Math.h"

class ToolGUI;

// Chooses how the character answers what is done to it, and hands the choice to the state machine as a code.
class ReactionsSubAnimationController : public CharacterSubAnimationController {
public:
    void Tick() override;

    void TriggerReaction(CharacterReactionType reaction);
    void AbortCurrentReaction();
    // Glances at the icon a moment later.
    void TriggerLookAtTools(ToolGUI& toolGUI);
    void TriggerClothReaction();
    void TriggetCutReaction(const Vec3& cutPos, float probebilityToReact, bool cutBeard);
    // The last two choose the reaction by their signs: negative or positive, small or big.
    void TryTriggerGenericReaction(float reactionProbability, float negPosProbability, float smallBigProbability);

    [[nodiscard]] bool CanPlayGenericReaction(float cooldownTime) const;
    // The hair worker may call this one.
    [[nodiscard]] bool CanPlayExpression(float currentTime) const;
    [[nodiscard]] bool IsAtStart() const;
    [[nodiscard]] bool IsAtCutReaction() const;

    float lookAtToolsBetweenTime = 1.0f;
    CharacterReactionType lastSide = CharacterReactionType::None;

private:
    void TriggerLookAtToolsDelayed();
    [[nodiscard]] CharacterReactionType ChooseGlance(const Vec3& iconPosition) const;
    [[nodiscard]] CharacterReactionType ChooseClothReaction() const;

    float _triggerLookAtToolsDelayedTime = 0.0f;
    float _lookAtToolsTimeStamp = std::numeric_limits<float>::lowest();
    float _lastTimeReactedToTool = 0.0f;
    float _currentX = 0.5f;
    float _targetX = 0.5f;
    Ref<ToolGUI> _lookAtToolGUI;
    Ref<ToolGUI> _prevLookAtToolGUI;
    CharacterReactionType _lastClothReaction = CharacterReactionType::None;
    bool _lastCutVariation = false;
    float _timeSinceLastGenericReaction = 0.0f;
};
