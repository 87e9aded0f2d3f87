#include "character/voice/CharacterFootsteps.h"

#include "engine/base/Time.h"

void CharacterFootsteps::FootStepSequenceStart() {
    Reset();
    _timeStarted = Time::Now();
}

bool CharacterFootsteps::FootStepSequenceUpdate() {
    if (_timeStarted < 0.0f) return false;

    const float elapsed = Time::Now() - _timeStarted - timeOffset;
    for (CharacterFootStepSequence& step : footSteps) {
        if (step.IsTriggered() || step.time > elapsed) continue;
        step.SetToTriggered();
        return true;
    }
    if (std::ranges::all_of(footSteps, &CharacterFootStepSequence::IsTriggered)) _timeStarted = kNotRunning;
    return false;
}

void CharacterFootsteps::Reset() {
    _timeStarted = kNotRunning;
    for (CharacterFootStepSequence& step : footSteps) {
        step.Reset();
    }
}
