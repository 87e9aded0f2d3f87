#pragma once

#include "character/animation/AnimationTypes.h"
#include "engine/scene/Component.h"

class Character;
class CharacterAnimationController;
class CharacterAnimator;
class STTouch;

// Turns the finger of a tool into animation of the salon's character. It lives on a child of the character, whose
// animator steps it and hands it touches only while the areas are switched on.
class CharacterInteractionArea : public Component {
public:
    // Overrides call this first.
    virtual void Init(Character& character, CharacterAnimator& characterAnimator);
    // Whether it is animating a touch now.
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void Tick() = 0;
    virtual void LateTick() = 0;
    virtual void TouchStart(STTouch& touch) = 0;
    virtual void TouchUpdate(STTouch& touch) = 0;
    virtual void TouchEnd(STTouch& touch) = 0;

    CharacterInteractionAreaType interactionAreaType = CharacterInteractionAreaType::None;

protected:
    Character* _character = nullptr;
    CharacterAnimator* _characterAnimator = nullptr;
    CharacterAnimationController* _characterAnimationController = nullptr;
};
