/*
 * Plays a move's sounds in order of their trigger times, one list entry after another. The
 * constructor sorts the list, and Run, called once a frame, keeps the clock and an index to the
 * next entry until none is left.
 */
#include "core/sound/TimedSoundEffects.h"

#include "core/game/Game.h"
#include "core/sound/AudioHub.h"
#include "core/sound/AudioManager.h"
#include "engine/base/Time.h"

namespace {

const std::shared_ptr<SAEffect>& SoundOf(const AudioHub& hub, TimedSoundEffectType type) {
    switch (type) {
        case TimedSoundEffectType::Sit: return hub.sitSound;
        case TimedSoundEffectType::Jump: return hub.jumpSound;
        case TimedSoundEffectType::Land: return hub.landingSound;
        case TimedSoundEffectType::Footstep: break;
    }
    return hub.footstepSounds;
}

}  // namespace

TimedSoundEffectRunner::TimedSoundEffectRunner(CharacterTimedSoundEffects timedSoundEffects, AudioHub* audioHub)
    : _move(std::move(timedSoundEffects)), _audioHub(audioHub) {
    // An empty list counts as finished from the start, so Run returns before it needs the hub,
    // which stays unset here.
    if (HasFinished()) {
        Log::Warning("The timed sound effects isn't set.");
        return;
    }
    if (!_audioHub) _audioHub = Game::Instance()->audioManager->audioHub;
    // Run looks only at the next entry and takes the last as the latest, so the order matters.
    // Entries with equal times keep their listed order and sound on successive frames.
    std::ranges::stable_sort(_move.soundEffects, {}, &TimedSoundEffect::triggerTime);
}

void TimedSoundEffectRunner::Run() {
    if (HasFinished()) return;
    const TimedSoundEffect& next = _move.soundEffects[_nextIndex];
    // With a startDelay of 1, a trigger time of 0.5 is due once the clock reaches 1.5.
    if (_currentTime >= next.triggerTime + _move.startDelay) {
        const float length = _move.soundEffects.back().triggerTime;
        const float t = length > 0.0f ? _currentTime / length : 1.0f;
        AudioManager::PlayEffect(SoundOf(*_audioHub, next.soundEffectType), _move.stereoPan.Evaluate(t),
                                 _move.volume.Evaluate(t));
        ++_nextIndex;
    }
    _currentTime += Time::Delta();
}
