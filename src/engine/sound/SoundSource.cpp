/*
 * Turns a source's fields into a Voice for the mixer. Starting again, or seeking in a running
 * sound, makes a new voice, while the old one is let go with its stop flag set and fades out in
 * the mixer. SendControls copies the fields over, once before Add and then at each late frame.
 */
#include "engine/sound/SoundSource.h"

#include "engine/sound/Mixer.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/Voice.h"

void SoundSource::Play() {
    PlayAt(0.0);
}

void SoundSource::PlayAt(double clockTime) {
    Stop();
    _paused = false;
    // A Seek counts for one start only.
    const double from = std::exchange(_startPosition, 0.0f);
    if (!clip || clip->FrameCount() == 0 || !IsLive()) return;

    const double lastFrame = clip->FrameCount() - 1;
    _voice = std::make_shared<Voice>();
    _voice->clip = clip;
    _voice->startTime = clockTime;
    // 1.5 seconds into a 22050 Hz clip is frame 33075.
    _voice->position = pitch < 0.0f && from <= 0.0 ? lastFrame : Clamp(from * clip->SampleRate(), 0.0, lastFrame);
    SendControls();
    // From the top a sound keeps its attack; from the middle it fades in.
    if (from <= 0.0) _voice->heardGain = _voice->Gain();
    // From here on heardGain belongs to the mixer, so it has to be set before.
    Mixer::Add(_voice);
}

void SoundSource::Stop() {
    if (_voice) std::exchange(_voice, nullptr)->stopped = true;
}

bool SoundSource::IsPlaying() const {
    return _voice && !_voice->finished && !_paused;
}

float SoundSource::Position() const {
    return _voice && !_voice->finished ? float(_voice->position / _voice->clip->SampleRate()) : _startPosition;
}

void SoundSource::Seek(float seconds) {
    _startPosition = seconds;
    if (!_voice || _voice->finished) return;
    const bool paused = _paused;
    // Keeping the start time lets a waiting sound go on waiting. PlayAt clears the pause, so it is
    // put back afterwards.
    PlayAt(_voice->startTime);
    _paused = paused;
    SendControls();
}

void SoundSource::SendControls() const {
    if (!_voice) return;
    // Written so that NaN comes out as silence, the middle and a standstill.
    const float gain = !mute && volume > 0.0f ? Clamp01(volume) * Mixer::GroupVolume(group) : 0.0f;
    // With volume 0.5, group volume 0.8 and pan 0.25, left is 0.3 and right 0.4.
    _voice->leftGain = gain * (pan > 0.0f ? Clamp01(1.0f - pan) : 1.0f);
    _voice->rightGain = gain * (pan < 0.0f ? Clamp01(1.0f + pan) : 1.0f);
    _voice->pitch = std::isfinite(pitch) ? pitch : 0.0f;
    _voice->loop = loop;
    _voice->paused = _paused;
}
