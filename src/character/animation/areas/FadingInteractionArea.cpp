/*
 * Steps one phase between 0 and 1 and reads it through a different curve for each direction.
 */
#include "character/animation/areas/FadingInteractionArea.h"

#include "character/animation/FadePhase.h"
#include "engine/base/Time.h"

void FadingInteractionArea::SetActive(bool active) {
    if (std::exchange(_active, active) == active || _weigth <= 0.0f || _weigth >= 1.0f) return;
    _weigth =
        active ? MatchingPhase(fadeOutCurve, fadeInCurve, _weigth) : MatchingPhase(fadeInCurve, fadeOutCurve, _weigth);
}

float FadingInteractionArea::StepFade(bool fadingIn) {
    // At factor 1 and the default times, a frame of 0.02 seconds adds 0.1 when fading in and takes
    // off 0.05 when fading out.
    _weigth = Clamp01(_weigth + Time::Delta() * _randomSpeedFactor / (fadingIn ? fadeInTime : -fadeOutTime));
    return (fadingIn ? fadeInCurve : fadeOutCurve).Evaluate(_weigth);
}
