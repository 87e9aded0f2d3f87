/*
 * Plays one looping song and steers its loudness by timed fades. Play, stop and volume requests
 * pass through FadeTo, which notes where a fade starts and ends; Tick then moves the volume and
 * stops the source once a fade-out has landed. Tick also advances a song clock by frame time, set
 * from the source's position on each play, and GetBeat reads its phase from that. Setup creates
 * the source, so it has to run first.
 */
#include "mainmenu/start/MainMenuAudioManager.h"

#include "core/sound/MusicManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundSource.h"

namespace {

constexpr float kSwitchFade = 0.5f;

}  // namespace

void MainMenuAudioManager::Setup() {
    _musicEnabled = MusicManager::IsMusicEnabled();
    _songSource = &Node::Create("MusicSource").Add<SoundSource>();
    _songSource->clip = startScreenSong;
    _songSource->loop = true;
    _songSource->group = mixer;
    _songSource->volume = 0.0f;
}

void MainMenuAudioManager::Tick() {
    if (_fade) {
        // Fading from 0 to 0.9 in 0.5 seconds, the volume is 0.45 after 0.25 seconds.
        _songSource->volume = Lerp(_volumeOnStartFade, _targetVolume, (Time::Now() - _timeCalledFade) / _fadeTime);
        _fade = !Approximately(_songSource->volume, _targetVolume);
    }
    if (_stopSong && !_fade) {
        _songSource->Stop();
        _stopSong = false;
    }
    _smoothSongTime += Time::Delta();
}

void MainMenuAudioManager::PlaySong(float fadeInTime, float playScheduleDelay) {
    if (!startScreenSong) return;
    // Drops a pending stop, which would otherwise halt the song when the new fade ends.
    _stopSong = false;
    FadeTo(_songMaxVolume, fadeInTime);
    if (playScheduleDelay > 0.0f) {
        _songSource->PlayAt(Mixer::Clock() + playScheduleDelay);
    } else if (!_songSource->IsPlaying()) {
        _songSource->Play();
    }
    _smoothSongTime = _songSource->Position();
}

void MainMenuAudioManager::StopSong(float fadeOutTime) {
    if (!_songSource->IsPlaying()) return;
    FadeTo(0.0f, fadeOutTime);
    _stopSong = true;
}

void MainMenuAudioManager::SetTargetVolume(float volume) {
    FadeTo(std::min(volume, _songMaxVolume), _fadeTime);
}

void MainMenuAudioManager::FadeTo(float volume, float seconds) {
    _volumeOnStartFade = _songSource->volume;
    _targetVolume = volume;
    _fadeTime = seconds;
    _timeCalledFade = Time::Now();
    _fade = seconds > 0.0f;
    // A fade of no length sets the volume here, so Tick never divides by a zero _fadeTime.
    if (!_fade) _songSource->volume = volume;
}

void MainMenuAudioManager::StartMusic() {
    if (_musicEnabled) PlaySong(kSwitchFade, 0.0f);
}

void MainMenuAudioManager::StartBuildUpAudio(float songDelay) {
    if (_musicEnabled) PlaySong(0.0f, songDelay);
}

float MainMenuAudioManager::GetBeat(float beatScale) const {
    // At 88 beats a minute and a scale of 2 the span is about 1.36 seconds, so a song time of 2
    // gives a phase of about 0.47.
    const float span = 60.0f / _songBPM * beatScale;
    return std::fmod(_smoothSongTime, span) / span;
}

void MainMenuAudioManager::OnPause(bool pauseState) {
    if (pauseState || !_songSource || _musicEnabled == MusicManager::IsMusicEnabled()) return;
    _musicEnabled = !_musicEnabled;
    if (_musicEnabled) {
        StartMusic();
    } else {
        StopSong(kSwitchFade);
    }
}
