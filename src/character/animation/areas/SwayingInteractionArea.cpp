/*
 * Fades the layer in every Tick, active or not, adds the wobble while active, and lets the timer
 * end the area once.
 */
#include "character/animation/areas/SwayingInteractionArea.h"

#include "character/animation/CharacterAnimator.h"
#include "engine/base/Time.h"

void SwayingInteractionArea::Tick() {
    _characterAnimator->SetLayerWeight(_layer, StepFade(_active));
    if (_active) {
        const float period = randomIdleCurve.Duration();
        // A curve without length has no period to repeat over, so it is read at 0.
        Sway(randomIdleCurve.Evaluate(period > 0.0f ? Repeat(Time::Now(), period) : 0.0f));
    }

    if (_deactivateTimer <= 0.0f) return;
    _deactivateTimer -= Time::Delta();
    if (_deactivateTimer <= 0.0f) Deactivate();
}

void SwayingInteractionArea::Activate(bool activate) {
    SetActive(activate);
    _deactivateTimer = kNoTimer;
}
