#pragma once

#include <span>

#include "engine/base/Event.h"
#include "engine/base/Name.h"

// Adds up what plays. With a device that happens on the audio thread; without one the app moves it on by the frame's
// time, so that clips still end and the clock still runs. Call these on the main thread.
namespace Mixer {

inline constexpr int kSampleRate = 44100;
inline constexpr int kBufferFrames = 512;

// Seconds of sound mixed so far. It moves a buffer at a time.
double Clock();
// Raised on the main thread once for each buffer that was mixed, with the clock at that buffer's start.
Event<double>& BufferMixed();

float MasterVolume();
void SetMasterVolume(float volume);
float GroupVolume(Name group);
void SetGroupVolume(Name group, float volume);
// Holds every sound, and the clock.
void SetPaused(bool paused);

// For the app. A device that does not open leaves the game silent.
void Open(bool withDevice);
void Update(float realSeconds);
void Close();
// Mixes the next stretch as interleaved stereo. The device calls this, and so may a test.
void Mix(std::span<float> output);

}  // namespace Mixer
