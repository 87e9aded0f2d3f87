#pragma once

#include "character/animation/controllers/CharacterSubAnimationController.h"
#include "core/touch/STTouch.h"
#include "engine/math/Math.h"

// Makes a character that is left alone fidget now and then. Any touch ends that.
class IdleBreakSubAnimationController : public CharacterSubAnimationController {
public:
    void Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon) override;
    void Tick() override;

    void SetNextBreakTime(float extraTime);

    Vec2 idleBreakTimer{10.0f, 15.0f};
    float touchDelayTime = 5.0f;

private:
    void TriggerBreak();
    void OnTouch(TouchList& touches);

    int _previousIdleBreakerIndex = 0;
    float _nextBreakTime = std::numeric_limits<float>::max();
};
