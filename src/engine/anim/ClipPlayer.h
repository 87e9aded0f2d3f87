#pragma once

#include <deque>
#include <memory>

#include "engine/anim/Animator.h"

// Plays clips by name, one at a time but for cross-fades. It writes only what the playing clips animate, and nothing
// once they have stopped. Asking for a clip that it does not have is logged.
class ClipPlayer : public Animator {
public:
    // One clip in this player. Stopping rewinds it; the speed stays.
    struct Playback {
        std::shared_ptr<Clip> clip;
        Wrap wrap = Wrap::Once;
        float time = 0.0f;
        float speed = 1.0f;
        float weight = 0.0f;
        bool playing = false;
        float fadeRate = 0.0f;  // weight a second

        [[nodiscard]] float Length() const { return clip->length; }
        [[nodiscard]] float NormalizedTime() const { return clip->length > 0.0f ? time / clip->length : 0.0f; }
        void SetNormalizedTime(float fraction) { time = fraction * clip->length; }
    };

    ClipPlayer() = default;
    // With every clip of that file, such as "clips/icons".
    explicit ClipPlayer(std::string_view file);
    void AddClip(std::shared_ptr<Clip> clip);

    // Null when it has no such clip. The pointer lasts as long as the player.
    [[nodiscard]] Playback* Find(Name clip);

    // Stops the others and empties the queue. A clip that is playing already goes on from where it is.
    void Play(Name clip);
    void Restart(Name clip);
    void CrossFade(Name clip, float seconds = 0.3f);
    // Starts it when all before it have ended, overlapping them by `fadeSeconds`.
    void Queue(Name clip, float fadeSeconds = 0.0f);
    void Stop();
    void Stop(Name clip);
    // Writes the pose now, without moving time.
    void Sample();

    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPlaying(Name clip) const;

    Name autoPlay;  // played whenever the player is enabled

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    Playback* Require(Name clip);
    void FadeTo(Playback& next, float seconds);
    void StartQueuedIfDue();

    std::deque<Playback> _playbacks;
    std::deque<std::pair<Playback*, float>> _queue;
};
