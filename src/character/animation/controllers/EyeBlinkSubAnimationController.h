#pragma once

#include "character/animation/controllers/CharacterSubAnimationController.h"
#include "character/animation/controllers/CheckAnimation.h"
#include "engine/math/Math.h"

// Blinks at random moments, and when asked to.
class EyeBlinkSubAnimationController : public CharacterSubAnimationController {
public:
    void Activate(bool activate) override;
    void Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon) override;
    void LateTick() override;

    void SetEyeBlinkMode(EyeBlinkModeType mode);
    // Refused just after another blink and while the eyes are shut.
    void DoEyeBlink();
    void SetNextEyeBlinkTime();
    [[nodiscard]] bool CanBlink() const;

    // Seconds between blinks.
    Vec2 eyeBlinkTimerNormal{3.0f, 7.0f};
    Vec2 eyeBlinkTimerLessFrequent{8.0f, 12.0f};
    Vec2 eyeBlinkTimerMoreFrequent{1.0f, 3.0f};
    CheckAnimation skippAnimations = CheckAnimation::EyesShut();

private:
    [[nodiscard]] Vec2 TimerFor(EyeBlinkModeType mode) const;

    EyeBlinkModeType _currentEyeBlinkMode = EyeBlinkModeType::Normal;
    Vec2 _currentEyeBlinkTimer;
    float _nextEyeBlinkTime = 0.0f;
    float _lastBlinkTime = 0.0f;
};
