/*
 * Plays the salon's radio through two looping sources: _source has the current track, and
 * _fadeFrom the one that is going out. PlayClip and NextTrack only start a fade; Tick then moves
 * the volumes until it is done. Fading into silence and crossfading share _fadeStartTime, so
 * starting one affects the other. The track and the place in each outlive the manager, in
 * variables of this file.
 */
#include "core/sound/MusicManager.h"

#include "core/device/VoskSetting.h"
#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"

namespace {

constexpr float kFadeInSeconds = 1.0f;
constexpr float kFadeDone = 0.99f;

// The radio keeps its place from one visit of the salon to the next, for as long as the program runs.
int currentTrack = 0;
std::vector<int> currentTrackPosition;  // in samples

// The empty list is what makes the next Setup count as a first visit.
void ForgetPlace() {
    currentTrack = 0;
    currentTrackPosition.clear();
}

}  // namespace

void MusicManager::Setup() {
    _source = InitSource();
    _fadeFrom = InitSource();
    _musicEnabled = IsMusicEnabled();

    App::ForgetAtEnd(&ForgetPlace);
    // Must be read before the resize, which fills the list and so ends the first visit.
    const bool firstVisit = currentTrackPosition.empty();
    currentTrackPosition.resize(radioMusic.size());
    if (!firstVisit || radioMusic.empty()) return;
    // The radio was on before the player came in.
    const auto length = float(radioMusic.front().clip->FrameCount());
    // Somewhere in the middle: a clip of 1,000,000 frames starts between 200,000 and 800,000. The
    // other tracks start at 0.
    currentTrackPosition.front() = Random::Range(RoundToInt(0.2f * length), RoundToInt(0.8f * length));
}

SoundSource* MusicManager::InitSource() const {
    SoundSource& source = (speaker ? speaker : trans)->Add<SoundSource>();
    source.volume = Volume;
    source.loop = true;
    return &source;
}

void MusicManager::Tick() {
    // While a fade into silence runs, CrossFade is skipped, as both would set the same volumes.
    if (_musicEnabled && !FadeOut()) CrossFade();
}

void MusicManager::Unsetup() {
    if (_source) _source->Destroy();
    _source = nullptr;
}

void MusicManager::OnPause(bool paused) {
    if (paused) return;
    // The setting is read again on resuming. Switching it off stops the music at once; switching
    // it on only lets the next PlayClip through.
    const bool wasEnabled = std::exchange(_musicEnabled, IsMusicEnabled());
    if (wasEnabled && !_musicEnabled) Stop();
}

void MusicManager::PlayCurrentTrack() {
    if (!IsSilentTrack()) PlayTrack(true);
}

void MusicManager::NextTrack() {
    // Comes before the index changes, because the position is stored under currentTrack.
    RememberCurrentTrackPosition();
    // One step more than there are tracks, which leaves room for silence: with 3 tracks the index
    // runs 0, 1, 2, 3, 0.
    currentTrack = (currentTrack + 1) % (GetTrackCount() + 1);
    if (IsSilentTrack()) {
        StartFadeOut(CrossfadeTime);
    } else {
        PlayTrack(false);
    }
}

void MusicManager::PlayTrack(bool fadeIn) {
    PlayClip(radioMusic[size_t(currentTrack)].clip, currentTrackPosition[size_t(currentTrack)], fadeIn);
}

void MusicManager::PlayClip(const std::shared_ptr<SoundClip>& clip, int playFromSamplePosition, bool fadeIn) {
    if (!_musicEnabled) return;
    // Asking for the clip that is already playing changes nothing, unless it is fading into
    // silence; then it starts again from the given position.
    if (clip == _source->clip && _source->IsPlaying() && !DoingFadeOut()) return;

    // A fade into silence that went on would stop the new track too.
    if (DoingFadeOut()) EndFade();
    if (_source->clip) {
        _crossFadeTime = CrossfadeTime;
        StartCrossfade();
    }
    if (fadeIn) {
        // Replaces the time set above, so a track on its way out also gets just this one second.
        _crossFadeTime = kFadeInSeconds;
        _fadeStartTime = Time::Now();
        _source->volume = 0.0f;
    }
    _source->Stop();
    _source->clip = clip;
    // From samples to seconds: 441,000 at a rate of 44,100 is 10 s. RememberCurrentTrackPosition
    // goes the other way.
    _source->Seek(float(playFromSamplePosition) / float(clip->SampleRate()));
    _source->Play();
}

void MusicManager::RememberCurrentTrackPosition() {
    if (IsSilentTrack() || !IsMusicPlaying()) return;
    currentTrackPosition[size_t(currentTrack)] = int(_source->Position() * float(_source->clip->SampleRate()));
}

void MusicManager::StartFadeOut(float duration) {
    // FadeOut divides by the duration, so it has to be above zero.
    if (duration <= 0.0f) return;
    _fadeOutDuration = duration;
    _fadeStartTime = Time::Now();
    // A crossfade may be under way, so each source sinks from the volume it has now, without a
    // jump.
    _fadeOutSourceStartVolume = _source->volume;
    _fadeOutFadeFromStartVolume = _fadeFrom->volume;
}

void MusicManager::StartCrossfade() {
    if (DoingFadeOut()) return;
    // The old track plays on in _fadeFrom, and _source is free for the new one.
    SwapSources();
    _fadeStartTime = Time::Now();
    _source->volume = 0.0f;
}

bool MusicManager::CrossFade() {
    if (!DoingCrossfade()) return false;
    const float t = (Time::Now() - _fadeStartTime) / _crossFadeTime;
    // Ends slightly early: a crossfade of 2 s is over after about 1.98 s. The volume is then set
    // to its full value, which the last step had not quite reached.
    if (t > kFadeDone) {
        _fadeFrom->Stop();
        _source->volume = Volume;
        EndFade();
        return false;
    }
    // Never up again, or a track that had nearly faded into silence would come back.
    _fadeFrom->volume = std::min(_fadeFrom->volume, Lerp(Volume, 0.0f, t));
    _source->volume = Lerp(0.0f, Volume, t);
    return true;
}

bool MusicManager::FadeOut() {
    if (!DoingFadeOut()) return false;
    const float t = (Time::Now() - _fadeStartTime) / _fadeOutDuration;
    if (t > kFadeDone) {
        Stop();
        return false;
    }
    _source->volume = Lerp(_fadeOutSourceStartVolume, 0.0f, t);
    _fadeFrom->volume = Lerp(_fadeOutFadeFromStartVolume, 0.0f, t);
    return true;
}

// Leaves the clip and the volumes alone. The next PlayClip finds the clip, starts a crossfade, and
// so brings the volume up again.
void MusicManager::Stop() {
    EndFade();
    _source->Stop();
    _fadeFrom->Stop();
}

// Values that no running fade can have: StartFadeOut takes only positive durations, and a start
// time is finite.
void MusicManager::EndFade() {
    _fadeOutDuration = -1.0f;
    _fadeStartTime = -kInfinity;
}

bool MusicManager::IsMusicEnabled() {
    using namespace Vosk::Settings;
    return VoskSettingExtensions::IsEnabled(VoskSetting::Music);
}

bool MusicManager::IsMusicPlaying() const {
    return _musicEnabled && _source && _source->IsPlaying();
}

int MusicManager::GetCurrentTrack() const {
    return currentTrack;
}

float MusicManager::GetBPM() const {
    return IsSilentTrack() ? 0.0f : radioMusic[size_t(currentTrack)].bpm;
}

float MusicManager::GetBeat() const {
    // Leaving here for the silent track also avoids dividing by its BPM of 0.
    if (IsSilentTrack() || !_source) return 0.0f;
    const float beatLength = 60.0f / GetBPM();
    // At 120 BPM a beat lasts 0.5 s, so position 1.3 s is 0.3 s into its beat, and the result is
    // 0.6.
    return std::fmod(_source->Position(), beatLength) / beatLength;
}

float MusicManager::CurrentSourceVolume() const {
    return _source ? _source->volume : 0.0f;
}

void MusicManager::SetCurrentSourceVolume(float volume) {
    // Ignored during a crossfade, which sets the volume itself at every Tick.
    if (_source && !DoingCrossfade()) _source->volume = volume;
}

float MusicManager::CurrentSourcePan() const {
    return _source ? _source->pan : 0.0f;
}

void MusicManager::SetCurrentSourcePan(float pan) {
    if (_source) _source->pan = pan;
}
