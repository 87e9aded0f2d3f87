#pragma once

#include "character/animation/controllers/CharacterSubAnimationController.h"
#include "engine/math/Curve.h"

// Sways the character when its chair rolls along the strip.
class ChairMoveAnimationSubController : public CharacterSubAnimationController {
public:
    void Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon) override;
    void Tick() override;

    // The sign is the direction, and the size how far the chair goes.
    void TriggerChairMove(float moveDirection);

private:
    Curve _moveToWeightCurve;
    float _currentStrengt = 0.0f;
    float _targetStrenght = 0.0f;
};
