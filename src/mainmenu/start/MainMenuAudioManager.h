#pragma once

#include <memory>

#include "core/update/SubComponent.h"
#include "engine/base/Name.h"

class SAEffect;

// The menu's song, with its fades and the beat that the buttons bob to.
class MainMenuAudioManager : public SubComponent {
public:
    void Setup() override;
    void Tick() override;
    // On resuming it follows the stored music switch.
    void OnPause(bool pauseState);

    void PlaySong(float fadeInTime, float playScheduleDelay);
    void StopSong(float fadeOutTime);
    void SetTargetVolume(float volume);
    // These two play only while music is enabled.
    void StartMusic();
    void StartBuildUpAudio(float songDelay);

    // The phase, 0..1, within a span of that many beats.
    [[nodiscard]] float GetBeat(float beatScale) const;
    [[nodiscard]] float GetBPM() const { return _songBPM; }
    [[nodiscard]] bool GetMusicEnabled() const { return _musicEnabled; }
    // True while it is silent or on its way there.
    [[nodiscard]] bool GetTrack() const { return _targetVolume == 0.0f; }

    std::shared_ptr<SoundClip> startScreenSong;  // may be absent
    Name mixer;
    std::shared_ptr<SAEffect> titleToCSTransitionSound;
    std::shared_ptr<SAEffect> CSToTitleTransitionSound;

private:
    void FadeTo(float volume, float seconds);

    float _songBPM = 88.0f;
    float _songMaxVolume = 0.9f;
    Ref<SoundSource> _songSource;
    float _volumeOnStartFade = 0.0f;
    float _targetVolume = 0.0f;
    float _fadeTime = 0.0f;
    float _timeCalledFade = 0.0f;
    float _smoothSongTime = 0.0f;
    bool _musicEnabled = true;
    bool _stopSong = false;
    bool _fade = false;
};
