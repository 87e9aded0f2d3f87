/*
 * Plays effects and loops on sources that are made once and reused. An effect takes the next
 * source of a ring, which ConfigSource sets up before it starts. A loop takes a source off a stack
 * and holds it while RenewLoop keeps stamping the time; once the stamps stop, SASource fades it
 * and hands it back through ReturnLoopSource. Because sources change hands, an effect is
 * recognised by its play id and a loop by the definition its source holds. Place turns a position
 * into pan as the camera sees it, and into volume by the distance to the listener or, without one,
 * the camera.
 */
#include "core/sound/SimplyAudio.h"

#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "engine/task/Wait.h"

namespace {

constexpr int kPlayIdCount = 100000;
constexpr float kPanWidth = 0.8f;
constexpr float kOwnPitch = -1.0f;

void ConfigSource(SASource& source, const SABase& sound, std::shared_ptr<SoundClip> clip, bool loop, float volume,
                  float pitch) {
    SoundSource& output = *source.Source;
    output.clip = std::move(clip);
    output.loop = loop;
    output.pitch = pitch == kOwnPitch ? sound.GetPitch() : pitch;
    // GetVolume gives BaseVolume when there is no range, so it is asked only when there is one;
    // otherwise the base would count twice. A base of 0.8, a draw of 0.9 and a volume of 0.5 give
    // 0.36.
    output.volume = sound.BaseVolume * (sound.RandomVolume ? sound.GetVolume() : 1.0f) * volume;
    output.pan = sound.Pan;
    output.group = sound.mixerGroup;
}

float Attenuation(const SABase& sound, float distance) {
    if (sound.VolumeRooloffMode == SABase::Rolloff::Linear) {
        return 1.0f - InverseLerp(sound.Distance.x, sound.Distance.y, distance);
    }
    // With distances of 1 and 500 this is full up to 1, a quarter at 4, and stays at 0.002 from
    // 500 on, so it never reaches 0.
    return distance <= sound.Distance.x ? 1.0f : sound.Distance.x / std::min(distance, sound.Distance.y);
}

}  // namespace

// The pools are made here, so that whatever starts before the player can be heard too.
void SimplyAudio::OnCreate() {
    for (int i = 0; i < EffectSrcCount; ++i) {
        _effectSrcPool.push_back(&NewSource("Effect Source"));
    }
    for (int i = 0; i < LoopSrcCount; ++i) {
        _loopSrcPool.push_back(&NewSource("Loop Source"));
    }
}

void SimplyAudio::OnStart() {
    // Until this has run, mainCamera may be null; Place and GetPan allow for that.
    if (!mainCamera) mainCamera = Camera::Main();
}

SASource& SimplyAudio::NewSource(const char* name) {
    SASource& source = GetNode().AddChild(name).Add<SASource>();
    // Start may run more than once: it makes the engine's source only if there is none yet, so
    // Source is set by the time the pool hands this out.
    source.Start();
    return source;
}

// Goes round the ring, passing over sources that are marked DontOverride and still playing. An
// unmarked one is taken even in mid-sound. If all are spared, the search comes full circle and
// takes the first one it looked at, so an effect is never refused. The ring must not be empty.
SASource& SimplyAudio::GetSrc() {
    const auto next = [this]() -> SASource& {
        _effectSrcPoolI = (_effectSrcPoolI + 1) % _effectSrcPool.size();
        return *_effectSrcPool[_effectSrcPoolI];
    };
    SASource* source = &next();
    for (size_t tried = 0; tried < _effectSrcPool.size() && source->DontOverride && !source->IsDone(); ++tried) {
        source = &next();
    }
    source->Start();
    source->panTrackingTransform = nullptr;
    // The new id makes the previous user's id stop matching, so their later calls by id leave this
    // sound alone.
    source->PlayID = getPlayID();
    return *source;
}

SASource& SimplyAudio::TakeSourceFor(const SAEffect& effect) {
    SASource& source = GetSrc();
    source.KeepPlaying = false;
    source.DontOverride = effect.DontOverride;
    return source;
}

SASource* SimplyAudio::PlayEffect(const Effect& effect, float volume, float pitch, float delay) {
    if (!effect) return nullptr;
    SASource& source = TakeSourceFor(*effect);
    ConfigSource(source, *effect, effect->GetRandomClip(), false, volume, pitch);
    // A delay passed in replaces the definition's and isn't added to it. Passing 0 leaves the
    // definition's own in force.
    if (delay != 0.0f) {
        source.PlayDelayed(delay);
    } else if (effect->Delay > 0.0f) {
        source.PlayDelayed(effect->Delay);
    } else {
        source.Play();
    }
    return &source;
}

void SimplyAudio::PlayEffect(const Effect& effect, const Vec3& position) {
    if (!effect || OutOfEarshot(*effect, position)) return;
    if (effect->Delay != 0.0f) {
        // No source is taken until the delay is over, so a waiting effect doesn't hold one.
        // Earshot is judged now, at the time of the call.
        StartRoutine(PlayAtAfterDelay(effect, position));
    } else {
        PlayAt(effect, position);
    }
}

// The parameters are taken by value because the routine outlives the call, and references to the
// caller's arguments could dangle across the wait.
Task<> SimplyAudio::PlayAtAfterDelay(Effect effect, Vec3 position) {
    co_await Wait::Seconds(effect->Delay);
    PlayAt(effect, position);
}

void SimplyAudio::PlayAt(const Effect& effect, const Vec3& position) {
    SASource& source = GetSrc();
    ConfigSource(source, *effect, effect->GetRandomClip(), false, 1.0f, kOwnPitch);
    // Has to follow ConfigSource, which overwrites both the volume and the pan that Place adjusts.
    source.Source->volume *= Place(source, *effect, position);
    source.Play();
}

SASource* SimplyAudio::PlayEffectSetPan(const Effect& effect, float volume, float pan, float pitch) {
    return PlayEffectDelayed(effect, volume, pan, pitch, 0.0f);
}

SASource* SimplyAudio::PlayEffectDelayed(const Effect& effect, float volume, float pan, float pitch, float delay) {
    SASource* source = PlayEffect(effect, volume, pitch, delay);
    // Set after PlayEffect, which has just written the definition's pan.
    if (source) source->Source->pan = pan;
    return source;
}

SASource* SimplyAudio::PlayEffectSetTrackingTransform(const Effect& effect, Node* trackingTransform, float volume,
                                                      float pitch) {
    return PlayEffectDelayedSetTrackingTransform(effect, trackingTransform, volume, pitch, 0.0f);
}

SASource* SimplyAudio::PlayEffectDelayedSetTrackingTransform(const Effect& effect, Node* trackingTransform,
                                                             float volume, float pitch, float delay) {
    SASource* source = PlayEffect(effect, volume, pitch, delay);
    Track(source, trackingTransform);
    return source;
}

SASource* SimplyAudio::PlaySequence(const Effect& effect, float volume, float pitch) {
    if (!effect) return nullptr;
    SASource& source = TakeSourceFor(*effect);
    // The source may still have a delayed play or a fade from its last use, which would break into
    // the sequence.
    source.StopRoutines();
    source.StartRoutine(RunSequence(source, effect, volume, pitch));
    return &source;
}

Task<> SimplyAudio::RunSequence(SASource& source, Effect effect, float volume, float pitch) {
    for (size_t i = 0; i < effect->Clips.size(); ++i) {
        ConfigSource(source, *effect, effect->Clips[i], false, volume, pitch);
        // StartClip and not Play: Play drops the source's routines, and this is one of them.
        source.StartClip();
        co_await Wait::Seconds(effect->Clips[i]->Length());
    }
}

SASource* SimplyAudio::RenewLoop(const Loop& loop, SASource* current) {
    if (!loop) return nullptr;
    // The caller's pointer may be out of date: its source may have gone back to the pool or been
    // given to another loop. A source left behind for a different loop is no longer renewed here
    // and fades out by itself.
    if (!current || !current->PlayingLoop || current->CurrentLoop != loop) current = StartLoop(loop);
    // A fresh source needs the stamp too, or StepLoop would count from its previous use and could
    // return it at once.
    if (current) current->LastLoopTime = Time::Now();
    return current;
}

SASource* SimplyAudio::StartLoop(const Loop& loop) {
    if (_loopSrcPool.empty()) return nullptr;
    SASource& source = *_loopSrcPool.back();
    _loopSrcPool.pop_back();

    ConfigSource(source, *loop, loop->GetRandomClip(), true, 1.0f, kOwnPitch);
    source.PlayingLoop = true;
    source.CurrentLoop = loop;
    source.VolumeMultiplier = 1.0f;
    // The configured volume is put aside as the level to fade up to, and the source starts at 0 so
    // that nothing is heard at full volume before the first StepLoop.
    source.LoopBaseVolume = std::exchange(source.Source->volume, 0.0f);
    source.FirstLoopTime = Time::Now();
    source.PlayID = getPlayID();
    source.ContinueFromLastPosition = loop->ContinueFromLastPosition;
    // StartClip reads ContinueFromLastPosition, so that is set before this.
    source.Play();
    return &source;
}

SASource* SimplyAudio::PlayLoop(const Loop& loop, SASource* current) {
    // A loop without a position sounds only while no listener is set. Once one is, it isn't
    // renewed and fades out.
    return _listener ? nullptr : RenewLoop(loop, current);
}

SASource* SimplyAudio::PlayLoop(const Loop& loop, SASource* current, const Vec3& position) {
    // Out of earshot the loop isn't renewed, so it fades over its LoopFallOff. The caller then
    // holds null, and coming back into range starts another source.
    if (!loop || OutOfEarshot(*loop, position)) return nullptr;
    SASource* source = RenewLoop(loop, current);
    if (source) source->VolumeMultiplier = Place(*source, *loop, position);
    return source;
}

SASource* SimplyAudio::PlayLoop(const Loop& loop, SASource* current, float volumeMultiplier, float pitch) {
    SASource* source = RenewLoop(loop, current);
    if (!source) return nullptr;
    source->VolumeMultiplier = volumeMultiplier;
    source->Source->pitch = pitch;
    return source;
}

SASource* SimplyAudio::PlayLoop(const Loop& loop, SASource* current, const Vec3& position, float volumeMultiplier,
                                float pitch) {
    SASource* source = PlayLoop(loop, current, volumeMultiplier, pitch);
    // Multiplying doesn't build up from frame to frame, because the call above sets the multiplier
    // anew: 0.5 with a share of 0.25 is 0.125 each time.
    if (source) source->VolumeMultiplier *= Place(*source, *loop, position);
    return source;
}

SASource* SimplyAudio::PlayLoop(const Loop& loop, SASource* current, Node* trackingTransform, float volumeMultiplier,
                                float pitch) {
    SASource* source = PlayLoop(loop, current, volumeMultiplier, pitch);
    Track(source, trackingTransform);
    return source;
}

void SimplyAudio::ReturnLoopSource(SASource* source) {
    // Once only: a source in the stack twice would be handed to two loops.
    if (!source || !source->PlayingLoop) return;
    source->Source->Stop();
    source->PlayingLoop = false;
    source->CurrentLoop = nullptr;
    source->panTrackingTransform = nullptr;
    _loopSrcPool.push_back(source);
}

void SimplyAudio::StopSource(SASource* source, bool /*rollOff*/) {
    if (source) source->Source->Stop();
}

int SimplyAudio::getPlayID() {
    // Ids run from 1 to 99999, then 0, then 1 again. They are never -1, the value of a source that
    // hasn't been used.
    return _playIDCount = (_playIDCount + 1) % kPlayIdCount;
}

// Only the effect sources are searched here and in the two methods below, though loops draw ids
// from the same counter. An id whose source has been reused matches nothing.
void SimplyAudio::SetVolumeByPlayId(int id, float volume) {
    for (SASource* source : _effectSrcPool) {
        if (source->PlayID == id) source->Source->volume = volume;
    }
}

void SimplyAudio::StopEffectByPlayId(int id) {
    for (SASource* source : _effectSrcPool) {
        if (source->PlayID == id) source->Stop();
    }
}

void SimplyAudio::FadeOutEffectByPlayId(int id, float duration) {
    for (SASource* source : _effectSrcPool) {
        if (source->PlayID == id) source->FadeOut(duration);
    }
}

void SimplyAudio::StopAllEffects() {
    for (SASource* source : _effectSrcPool) {
        if (!source->KeepPlaying) source->Stop();
    }
}

void SimplyAudio::SetListener(Node* listener) {
    _listener = listener;
}

void SimplyAudio::Track(SASource* source, Node* node) const {
    if (!source || !node) return;
    source->panTrackingTransform = node;
    // Gives the right pan at once, without waiting for the source's next TrackPan.
    source->Source->pan = GetPan(node->Position(), mainCamera);
}

float SimplyAudio::Place(SASource& source, const SABase& sound, const Vec3& position) const {
    source.Trans->SetPosition(position);
    const Node* ear = _listener ? _listener.Get() : mainCamera ? &mainCamera->GetNode() : nullptr;
    if (!sound.Is3dSound || !ear) return 1.0f;
    source.Source->pan = Lerp(sound.Pan, GetPan(position, mainCamera), sound.SpatialBlend);
    // At a SpatialBlend of 0.5, an attenuation of 0.2 leaves 0.6 of the volume; at 0 distance has
    // no effect.
    return Lerp(1.0f, Attenuation(sound, Distance(ear->Position(), position)), sound.SpatialBlend);
}

bool SimplyAudio::OutOfEarshot(const SABase& sound, const Vec3& position) const {
    return _listener && Distance(_listener->Position(), position) > sound.Distance.y;
}

float SimplyAudio::GetPan(const Vec3& position, const Camera* camera) {
    return camera ? GetPan(camera->WorldToScreen(position).x) : 0.0f;
}

float SimplyAudio::GetPan(float horizontalPixelValue) {
    // On a screen 1000 pixels wide, x = 0 gives -0.4, 500 gives 0 and 1000 gives 0.4. Points off
    // the screen go further, as nothing is clamped here.
    return (horizontalPixelValue / float(Screen::Width()) - 0.5f) * kPanWidth;
}

float SimplyAudio::GetVolume(const Vec3& position, const Camera* camera) {
    if (!camera) return 1.0f;
    const float offCentre = std::abs(camera->WorldToScreen(position).x / float(Screen::Width()) - 0.5f);
    // On a screen 1000 wide, x = 1250 is 0.75 from the centre, so 0.25 past the edge, and gives
    // 0.75. Height plays no part.
    return Lerp(1.0f, 0.0f, offCentre - 0.5f);
}
