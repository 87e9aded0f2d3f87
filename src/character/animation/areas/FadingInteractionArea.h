#pragma once

#include "character/animation/areas/CharacterInteractionArea.h"
#include "engine/math/Curve.h"

// A touch area whose pose fades in by one curve and out by another.
class FadingInteractionArea : public CharacterInteractionArea {
public:
    [[nodiscard]] bool IsActive() const override { return _active; }
    void LateTick() override {}

    Curve fadeInCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Curve fadeOutCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float fadeInTime = 0.2f;
    float fadeOutTime = 0.4f;

protected:
    // Turns a running fade round, so that the other curve goes on from the same weight.
    void SetActive(bool active);
    // Moves the phase on by a frame, and returns the weight there.
    float StepFade(bool fadingIn);

    bool _active = false;
    float _weigth = 0.0f;  // the phase of the fade
    float _randomSpeedFactor = 1.0f;
};
