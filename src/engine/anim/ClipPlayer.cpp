/*
 * Plays clips on the nodes below its own and blends those that play together. Each clip has a
 * playback with its own time, speed, weight and fade rate, which the play, fade and queue calls
 * change. OnFrame moves them on, writes the blended pose, halts what has ended, starts a queued
 * clip that is due and raises the events. The queue points at playbacks, so these must stay where
 * they are while queued.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {

void Halt(ClipPlayer::Playback& playback) {
    playback.playing = false;
    playback.time = playback.weight = playback.fadeRate = 0.0f;
}

// With a length of 1 and a time of 0.4, speed 2 leaves 0.3 s and speed -2 leaves 0.2 s. Other
// wraps and a speed of zero never end by themselves.
float SecondsLeft(const ClipPlayer::Playback& playback) {
    if (playback.wrap != Wrap::Once || playback.speed == 0.0f) return kInfinity;
    return (playback.speed > 0.0f ? playback.Length() - playback.time : playback.time) / std::abs(playback.speed);
}

}  // namespace

ClipPlayer::ClipPlayer(std::string_view file) {
    for (const auto& clip : Clip::LoadAll(file)) {
        AddClip(clip);
    }
}

void ClipPlayer::AddClip(std::shared_ptr<Clip> clip) {
    _playbacks.push_back({clip, clip->wrap});
}

// From the back, so that a clip added later stands in for an earlier one of its name.
ClipPlayer::Playback* ClipPlayer::Find(Name clip) {
    const auto found = std::find_if(_playbacks.rbegin(), _playbacks.rend(),
                                    [clip](const Playback& playback) { return playback.clip->name == clip; });
    return found == _playbacks.rend() ? nullptr : &*found;
}

ClipPlayer::Playback* ClipPlayer::Require(Name clip) {
    Playback* playback = Find(clip);
    if (!playback) Log::Error("{} has no clip named \"{}\"", GetNode().name, clip.Text());
    return playback;
}

void ClipPlayer::Play(Name clip) {
    CrossFade(clip, 0.0f);
}

void ClipPlayer::Restart(Name clip) {
    // Play alone would let a clip that is already playing go on from where it is; Stop sets its
    // time back to zero.
    Stop(clip);
    Play(clip);
}

void ClipPlayer::CrossFade(Name clip, float seconds) {
    Playback* next = Require(clip);
    if (!next) return;
    // Done here and not in FadeTo, which also starts queued clips and must leave the entries
    // behind them waiting.
    _queue.clear();
    FadeTo(*next, seconds);
}

void ClipPlayer::FadeTo(Playback& next, float seconds) {
    // With nothing playing there is nothing to fade from, so the clip gets its full weight at
    // once.
    const bool atOnce = seconds <= 0.0f || !IsPlaying();
    for (Playback& other : _playbacks) {
        if (&other == &next || !other.playing) continue;
        if (atOnce) {
            Halt(other);
        } else {
            // Weight per second: a fade of 0.5 s gives -2, which takes a weight of 1 to 0 in that
            // time.
            other.fadeRate = -1.0f / seconds;
        }
    }
    // A clip that runs backwards from a standstill starts at its end; at zero it would be over at
    // once.
    if (!next.playing && next.speed < 0.0f && next.time <= 0.0f) next.time = next.Length();
    next.playing = true;
    next.fadeRate = atOnce ? 0.0f : 1.0f / seconds;
    // In a fade the weight stays as it is, so a clip called back while fading out rises from its
    // present weight without a jump.
    if (atOnce) next.weight = 1.0f;
}

void ClipPlayer::Queue(Name clip, float fadeSeconds) {
    Playback* next = Require(clip);
    if (!next) return;
    _queue.emplace_back(next, fadeSeconds);
    if (!IsPlaying()) StartQueuedIfDue();
}

void ClipPlayer::StartQueuedIfDue() {
    if (_queue.empty()) return;
    const auto [next, fadeSeconds] = _queue.front();
    for (const Playback& playback : _playbacks) {
        // The next clip starts early enough for its fade to fit: with 0.2 s, once the current one
        // has 0.2 s left. A clip queued after itself cannot overlap, so it waits for its own end.
        // Clips that are fading out hold nothing up, but a looping one does for as long as it
        // plays.
        const float overlap = &playback == next ? 0.0f : fadeSeconds;
        if (playback.playing && playback.fadeRate >= 0.0f && SecondsLeft(playback) > overlap) return;
    }
    _queue.pop_front();
    FadeTo(*next, fadeSeconds);
}

void ClipPlayer::Stop() {
    _queue.clear();
    std::ranges::for_each(_playbacks, Halt);
}

void ClipPlayer::Stop(Name clip) {
    if (Playback* playback = Find(clip)) Halt(*playback);
}

// The weights are shares: a clip that ends during a fade leaves the whole pose to the rest.
void ClipPlayer::Sample() {
    // In a fade, weights of 0.75 and 0.25 are used as they are; if the first clip ends there, the
    // other's share becomes 0.25 / 0.25 = 1.
    float total = 0.0f;
    for (const Playback& playback : _playbacks) {
        if (playback.playing) total += playback.weight;
    }
    if (total <= 0.0f) return;

    _pose.Begin();
    for (const Playback& playback : _playbacks) {
        if (!playback.playing) continue;
        const float time = playback.clip->Wrapped(playback.time, playback.wrap);
        // Never quite zero, so that what only a fading clip moves is brought all the way back to rest.
        _pose.Sample(GetNode(), *playback.clip, time, std::max(playback.weight / total, 1e-9f));
    }
    _pose.EndLayer(1.0f, false);
    _pose.Apply(Pose::Untouched::Leave);
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(_playbacks, &Playback::playing);
}

bool ClipPlayer::IsPlaying(Name clip) const {
    return std::ranges::any_of(_playbacks, [clip](const Playback& p) { return p.playing && p.clip->name == clip; });
}

void ClipPlayer::OnEnable() {
    if (!autoPlay.Empty()) Play(autoPlay);
}

void ClipPlayer::OnDisable() {
    Stop();
}

void ClipPlayer::OnFrame() {
    if (!IsPlaying()) return StartQueuedIfDue();
    const float deltaTime = DeltaTime();
    for (Playback& playback : _playbacks) {
        if (!playback.playing) continue;
        // The old time is kept because CollectEvents needs both ends of the step.
        const float before = std::exchange(playback.time, playback.time + deltaTime * playback.speed);
        playback.weight = Clamp01(playback.weight + playback.fadeRate * deltaTime);
        playback.clip->CollectEvents(before, playback.time, playback.wrap, _passed);
    }
    // Comes before the halting below, which resets the time to zero, so that a clip ending in this
    // frame still writes its last pose.
    Sample();
    for (Playback& playback : _playbacks) {
        const bool fadedOut = playback.fadeRate < 0.0f && playback.weight <= 0.0f;
        if (playback.playing && (fadedOut || SecondsLeft(playback) <= 0.0f)) Halt(playback);
    }
    // After the halting, so that a clip that has just ended no longer counts as playing.
    StartQueuedIfDue();
    // Last, so that a handler can play or stop clips without disturbing the loops above.
    RaisePassedEvents();
}
