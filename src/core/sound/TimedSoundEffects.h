#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Curve.h"

class AudioHub;

enum class TimedSoundEffectType { Footstep, Sit, Jump, Land };

struct TimedSoundEffect {
    float triggerTime = 0.0f;
    TimedSoundEffectType soundEffectType = TimedSoundEffectType::Footstep;
};

// The sounds of one of a character's moves. The curves run from 0 to 1 at the last trigger time.
struct CharacterTimedSoundEffects {
    float startDelay = 1.0f;
    Curve stereoPan;
    Curve volume;
    std::vector<TimedSoundEffect> soundEffects;
};

// Plays such a move with a hub's sounds.
class TimedSoundEffectRunner {
public:
    // The salon's hub, unless one is given.
    explicit TimedSoundEffectRunner(CharacterTimedSoundEffects timedSoundEffects, AudioHub* audioHub = nullptr);

    // Once a frame; plays one sound at most.
    void Run();
    [[nodiscard]] bool HasFinished() const { return _nextIndex >= _move.soundEffects.size(); }

private:
    CharacterTimedSoundEffects _move;
    Ref<AudioHub> _audioHub;
    size_t _nextIndex = 0;
    float _currentTime = 0.0f;
};
