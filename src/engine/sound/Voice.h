#pragma once

#include <atomic>
#include <memory>

#include "engine/base/Name.h"
#include "engine/math/Math.h"

class SoundClip;

// One playing of a clip, shared between a SoundSource on the main thread and the mixer on the audio thread.
struct Voice {
    [[nodiscard]] Vec2 Gain() const { return {leftGain.load(), rightGain.load()}; }

    // Set before the mixer gets it.
    std::shared_ptr<const SoundClip> clip;
    double startTime = 0.0;

    // Written by the source.
    std::atomic<float> leftGain = 0.0f;
    std::atomic<float> rightGain = 0.0f;
    std::atomic<float> pitch = 1.0f;
    std::atomic<bool> loop = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;

    // Written by the mixer.
    std::atomic<double> position = 0.0;  // in frames of the clip
    std::atomic<bool> finished = false;
    Vec2 heardGain;
};

namespace Mixer {

void Add(std::shared_ptr<Voice> voice);

}  // namespace Mixer
