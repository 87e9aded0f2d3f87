#pragma once

#include <memory>

#include "engine/base/Name.h"
#include "engine/scene/Component.h"

struct Voice;

// Plays one clip at a time. Changes to the fields are heard from the end of the frame, without clicks.
// Disabling or destroying it stops it.
class SoundSource : public Component {
public:
    // From the start, or from where Seek put it; with a negative pitch, backwards from the end.
    void Play();
    // At that time of Mixer::Clock. It counts as playing while it waits.
    void PlayAt(double clockTime);
    void Stop();
    void SetPaused(bool paused) { _paused = paused; }
    [[nodiscard]] bool IsPlaying() const;

    // Seconds into the clip.
    [[nodiscard]] float Position() const;
    void Seek(float seconds);

    std::shared_ptr<SoundClip> clip;  // takes effect at the next Play
    float volume = 1.0f;
    float pan = 0.0f;  // -1 is left
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    Name group;

protected:
    void OnDisable() override { Stop(); }
    void OnLateFrame() override { SendControls(); }
    [[nodiscard]] CallOrder Order() const override { return CallOrder::Last; }

private:
    void SendControls() const;

    std::shared_ptr<Voice> _voice;
    float _startPosition = 0.0f;
    bool _paused = false;
};
