/*
 * Drives one engine sound source: delayed starts, fades and the upkeep of loops. Delays and fades
 * run as routines on the component, and a new order drops the running one, so that an old fade
 * can't go on writing the volume. A loop's volume is instead worked out afresh in OnFrame from the
 * time since its last renewal, until the source goes back to SimplyAudio's pool.
 */
#include "core/sound/SASource.h"

#include "core/sound/SimplyAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "engine/task/Wait.h"

void SASource::Start() {
    VolumeMultiplier = 1.0f;
    if (Source) return;
    Trans = &GetNode();
    Source = &GetNode().Add<SoundSource>();
}

void SASource::Play() {
    StopRoutines();
    StartClip();
}

void SASource::PlayDelayed(float delay) {
    StopRoutines();
    Source->Stop();
    StartRoutine(StartClipAfter(delay));
}

void SASource::Stop() {
    StopRoutines();
    Source->volume = 0.0f;
    _lastEndingPosition = Source->Position();
}

void SASource::FadeOut(float duration) {
    StopRoutines();
    StartRoutine(Fade(duration));
}

bool SASource::IsDone() const {
    return !Source->clip || !Source->IsPlaying();
}

void SASource::StartClip() {
    if (!Source->clip) {
        Log::Warning("The sound source clip is null for {}", GetNode().name);
        return;
    }
    Source->Stop();
    // The remembered position may exceed this clip's length, so it is wrapped: 7.5 seconds in a
    // clip of 3 becomes 1.5.
    if (ContinueFromLastPosition) Source->Seek(std::fmod(_lastEndingPosition, Source->clip->Length()));
    Source->Play();
}

Task<> SASource::StartClipAfter(float delay) {
    co_await Wait::Seconds(delay);
    StartClip();
}

// Fading from 0.8 over 2 seconds, the volume is 0.6 after half a second. A duration of 0 skips the
// loop, and with it the division.
Task<> SASource::Fade(float duration) {
    const float startVolume = Source->volume;
    const float startTime = Time::Now();
    while (Time::Now() - startTime < duration) {
        Source->volume = (1.0f - (Time::Now() - startTime) / duration) * startVolume;
        co_await Wait::NextFrame();
    }
    Source->volume = 0.0f;
    Source->Stop();
    Source->clip = nullptr;
}

void SASource::OnFrame() {
    if (PlayingLoop) StepLoop();
    TrackPan();
}

void SASource::StepLoop() {
    const float unrenewed = Time::Now() - LastLoopTime;
    const float fadeIn = Clamp01((Time::Now() - FirstLoopTime) / CurrentLoop->LoopFallIn);
    const float fadeOut = Clamp01(1.0f - unrenewed / CurrentLoop->LoopFallOff);
    Source->volume = fadeOut * fadeIn * LoopBaseVolume * VolumeMultiplier;
    if (unrenewed <= CurrentLoop->LoopFallOff) return;

    // The position is read first because returning the source stops it. That also clears
    // CurrentLoop, so nothing after the return may use it.
    _lastEndingPosition = Source->Position();
    GetNode().GetInParents<SimplyAudio>()->ReturnLoopSource(this);
}

void SASource::TrackPan() {
    if (!panTrackingTransform) return;
    const Camera* camera = GetNode().GetInParents<SimplyAudio>()->mainCamera;
    if (!camera || !Source->IsPlaying()) {
        panTrackingTransform = nullptr;
        return;
    }
    const Vec3 seen = camera->WorldToScreen(panTrackingTransform->Position());
    Source->pan = SimplyAudio::GetPan(seen.z < 0.0f ? -seen.x : seen.x);
}
