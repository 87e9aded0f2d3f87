#pragma once

#include <memory>
#include <vector>

#include "core/update/SubComponent.h"
#include "engine/math/Math.h"

struct RadioMusic {
    std::shared_ptr<SoundClip> clip;
    float bpm = 120.0f;
};

// The salon's music: the radio's tracks and, after the last, a silent slot. The current slot, and where each track was
// left, are kept from one visit to the next.
class MusicManager : public SubComponent {
public:
    void Setup() override;
    void Tick() override;
    void Unsetup() override;
    void OnPause(bool paused);

    void PlayCurrentTrack();
    void NextTrack();
    void PlayClip(const std::shared_ptr<SoundClip>& clip, int playFromSamplePosition, bool fadeIn);
    void RememberCurrentTrackPosition();
    void StartFadeOut(float duration);
    void StartCrossfade();
    void SwapSources() { std::swap(_source, _fadeFrom); }
    [[nodiscard]] bool DoingFadeOut() const { return Fading() && _fadeOutDuration > 0.0f; }
    [[nodiscard]] bool DoingCrossfade() const { return Fading() && _fadeOutDuration < 0.0f; }
    // One frame of each fade; true while it runs.
    bool CrossFade();
    bool FadeOut();
    void Stop();

    static bool IsMusicEnabled();
    [[nodiscard]] bool IsMusicPlaying() const;
    [[nodiscard]] bool IsSilentTrack() const { return GetCurrentTrack() >= GetTrackCount(); }
    [[nodiscard]] int GetCurrentTrack() const;
    [[nodiscard]] int GetTrackCount() const { return int(radioMusic.size()); }
    [[nodiscard]] float GetBPM() const;
    // How far into the current beat it is, 0..1.
    [[nodiscard]] float GetBeat() const;

    [[nodiscard]] float CurrentSourceVolume() const;
    // Ignored during a cross-fade.
    void SetCurrentSourceVolume(float volume);
    [[nodiscard]] float CurrentSourcePan() const;
    void SetCurrentSourcePan(float pan);

    std::vector<RadioMusic> radioMusic;
    float Volume = 0.35f;
    float CrossfadeTime = 0.6f;
    Node* speaker = nullptr;  // takes the two sources; the master's node when left empty

private:
    [[nodiscard]] bool Fading() const { return _fadeStartTime > -kInfinity; }
    [[nodiscard]] SoundSource* InitSource() const;
    void PlayTrack(bool fadeIn);
    void EndFade();

    Ref<SoundSource> _source;
    Ref<SoundSource> _fadeFrom;
    bool _musicEnabled = false;
    float _fadeStartTime = -kInfinity;
    float _crossFadeTime = 0.0f;
    float _fadeOutDuration = -1.0f;
    float _fadeOutSourceStartVolume = 0.0f;
    float _fadeOutFadeFromStartVolume = 0.0f;
};
