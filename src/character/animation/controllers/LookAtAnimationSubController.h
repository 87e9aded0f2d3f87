#pragma once

#include <memory>

#include "character/animation/controllers/CharacterSubAnimationController.h"
#include "character/animation/controllers/CheckAnimation.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

class STTouch;

// Follows one finger with the eyes and the head.
class LookAtAnimationSubController : public CharacterSubAnimationController {
public:
    void Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon) override;
    void Tick() override;

    float fadeInTime = 0.2f;
    float fadeOutTime = 0.4f;
    float eyeSpeed = 6.0f;
    bool useRandomEyeJump = true;
    Vec2 eyeJumpFrequency{0.4f, 0.6f};
    Vec2 eyeJumpRangeAngle{-15.0f, 15.0f};
    Vec2 eyeJumpRangeDistance{-0.3f, 0.1f};
    CheckAnimation skippAnimations = CheckAnimation::EyesShut();
};
