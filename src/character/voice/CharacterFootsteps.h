#pragma once

#include <vector>

// One step of a walk.
class CharacterFootStepSequence {
public:
    explicit CharacterFootStepSequence(float stepTime = 0.0f) : time(stepTime) {}

    void Reset() { _isTriggered = false; }
    void SetToTriggered() { _isTriggered = true; }
    [[nodiscard]] bool IsTriggered() const { return _isTriggered; }

    float time;

private:
    bool _isTriggered = false;
};

// When the feet come down as a character walks into the salon.
class CharacterFootsteps {
public:
    void FootStepSequenceStart();
    // True when a step is due; one step a call.
    bool FootStepSequenceUpdate();
    // Stops the walk and forgets its steps.
    void Reset();

    float timeOffset = 0.0f;
    std::vector<CharacterFootStepSequence> footSteps;

private:
    static constexpr float kNotRunning = -1.0f;

    float _timeStarted = kNotRunning;
};
