/*
 * Sums the playing voices into interleaved stereo floats, a buffer at a time. SoundSource hands
 * voices over through Add; Mix adds them up under voicesMutex, applies the master volume, limits
 * the result and then moves on framesMixed, which Clock reads. Update does the main thread's
 * share: it mixes by itself when there is no device, drops finished voices and announces the mixed
 * buffers.
 */
#include "engine/sound/Mixer.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/Voice.h"

namespace Mixer {
namespace {

constexpr double kBufferSeconds = double(kBufferFrames) / kSampleRate;

// Shared with the audio thread. Only the main thread takes voices off the list, so clips are always freed there.
std::mutex voicesMutex;
std::vector<std::shared_ptr<Voice>> voices;
std::atomic<int64_t> framesMixed = 0;
std::atomic<float> masterVolume = 1.0f;
std::atomic<bool> held = false;
// The master volume reached at the end of the last buffer, where the next glide begins.
float heardMaster = 1.0f;

SDL_AudioDeviceID device = 0;
// Real time not yet mixed while there is no device. Update leaves less than one buffer of it.
double secondsOwed = 0.0;
int64_t buffersAnnounced = 0;
std::unordered_map<Name, float> groupVolumes;

Vec2 ReadFrame(const SoundClip& clip, int frame) {
    // A mono clip has one sample per frame, so both indices are 0 and the two sides are equal.
    const int16_t* samples = clip.Samples().data() + frame * clip.Channels();
    return Vec2(samples[0], samples[clip.Channels() - 1]) / 32768.0f;
}

// Gains glide across the buffer, which is what keeps changes and stops from clicking.
void MixVoice(Voice& voice, std::span<float> output, double clock) {
    const size_t frames = output.size() / 2;
    // Frames until the start, or 0 once it has passed. With 0.005 seconds to go it is 220.5, so
    // the voice enters this buffer at frame 220.
    const double wait = std::max(0.0, (voice.startTime - clock) * kSampleRate);
    const bool stopping = voice.stopped;
    const bool silent = stopping || voice.paused;
    // A pause or stop still gets one buffer in which to glide to zero. After that a paused voice
    // keeps its position and a stopped one is finished. Muting only zeroes the gain, so a muted
    // voice moves on.
    if (wait >= double(frames) || (silent && voice.heardGain == Vec2())) {
        voice.finished = stopping;
        return;
    }

    const SoundClip& clip = *voice.clip;
    const int length = clip.FrameCount();
    const bool loop = voice.loop;
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 gives 1.0. A negative pitch walks
    // backwards.
    const double step = double(voice.pitch) * clip.SampleRate() / kSampleRate;
    const Vec2 gain = silent ? Vec2() : voice.Gain();
    const Vec2 fromGain = std::exchange(voice.heardGain, gain);
    double position = voice.position;
    for (size_t i = size_t(wait); i < frames; ++i, position += step) {
        if (position < 0.0 || position >= length) {
            if (!loop) break;
            // Wraps at either end: with 100 frames, 100.5 becomes 0.5 and -0.25 becomes 99.75. The
            // cap is for a tiny negative position, which rounding could turn into exactly
            // `length`, one frame past the samples.
            position = std::min(position - std::floor(position / length) * length, length - 1e-6);
        }
        const int frame = int(position);
        // The last frame blends into the first when looping and into itself otherwise, so the read
        // stays inside the clip.
        const int next = frame + 1 < length ? frame + 1 : loop ? 0 : frame;
        const Vec2 sample = LerpUnclamped(ReadFrame(clip, frame), ReadFrame(clip, next), float(position - frame)) *
                            LerpUnclamped(fromGain, gain, float(i + 1) / float(frames));
        output[2 * i] += sample.x;
        output[2 * i + 1] += sample.y;
    }
    voice.position = position;
    voice.finished = stopping || (!loop && (position < 0.0 || position >= length));
}

// Leaves ordinary levels alone and rounds off what many sounds at once would clip.
float Limit(float sample) {
    constexpr float kKnee = 0.8f;
    // A sample of 1.0 has an excess of 0.2 and comes out as 0.8 + 0.2 * tanh(1), about 0.95. tanh
    // stays within 1, so the output does too.
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0.0f ? sample : Sign(sample) * (kKnee + (1.0f - kKnee) * std::tanh(excess / (1.0f - kKnee)));
}

void FillDeviceBuffer(void*, Uint8* bytes, int size) {
    Mix({reinterpret_cast<float*>(bytes), size_t(size) / sizeof(float)});
}

}  // namespace

double Clock() {
    return double(framesMixed) / kSampleRate;
}

Event<double>& BufferMixed() {
    static Event<double> event;
    return event;
}

float MasterVolume() {
    return masterVolume;
}

void SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
}

float GroupVolume(Name group) {
    const auto found = groupVolumes.find(group);
    return found == groupVolumes.end() ? 1.0f : found->second;
}

void SetGroupVolume(Name group, float volume) {
    groupVolumes[group] = Clamp01(volume);
}

void SetPaused(bool paused) {
    held = paused;
}

void Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(voicesMutex);
    voices.push_back(std::move(voice));
}

void Open(bool withDevice) {
    if (!withDevice) return;
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = FillDeviceBuffer};
    // Allowing no changes makes SDL convert from the wanted format, so Mix can count on float
    // stereo. The device opens paused; the unpausing below starts the callbacks.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device) return Log::Warning("There is no sound device, so the game is silent: {}", SDL_GetError());
    SDL_PauseAudioDevice(device, 0);
}

void Update(float realSeconds) {
    constexpr float kLongestCatchUp = 1.0f;
    if (!device) {
        std::array<float, 2 * kBufferFrames> unheard;
        // A frame of 1/60 second mixes one buffer of about 11.6 ms and carries 5 ms over. The cap
        // keeps a long stall from being mixed in one go.
        for (secondsOwed += std::min(realSeconds, kLongestCatchUp); secondsOwed >= kBufferSeconds;) {
            Mix(unheard);
            secondsOwed -= kBufferSeconds;
        }
    }
    {
        // The lock ends with this block, before the handlers run: one that starts a sound reaches
        // Add, which takes the same mutex.
        const std::scoped_lock lock(voicesMutex);
        std::erase_if(voices, [](const auto& voice) { return voice->finished.load(); });
    }
    // Several buffers may have passed since the last call: with 1536 frames mixed and one buffer
    // announced, the event is raised for buffers 1 and 2.
    for (const int64_t mixed = framesMixed / kBufferFrames; buffersAnnounced < mixed;) {
        BufferMixed()(double(buffersAnnounced++) * kBufferSeconds);
    }
}

void Close() {
    // Closing the device first ends the callbacks, so the resets below need no lock.
    if (device) SDL_CloseAudioDevice(std::exchange(device, 0));
    voices.clear();
    groupVolumes.clear();
    framesMixed = buffersAnnounced = 0;
    secondsOwed = 0.0;
    masterVolume = heardMaster = 1.0f;
    held = false;
}

void Mix(std::span<float> output) {
    // Voices add to what is there, so the buffer must start at zero. While held it goes out like
    // that and framesMixed stands still.
    std::ranges::fill(output, 0.0f);
    if (held) return;
    const std::scoped_lock lock(voicesMutex);
    for (const auto& voice : voices) {
        if (!voice->finished) MixVoice(*voice, output, Clock());
    }
    const float master = masterVolume;
    const float fromMaster = std::exchange(heardMaster, master);
    for (size_t i = 0; i < output.size(); ++i) {
        output[i] = Limit(output[i] * LerpUnclamped(fromMaster, master, float(i + 1) / float(output.size())));
    }
    // Moved on last, so that the voices of one buffer are all placed against the same clock.
    framesMixed += int64_t(output.size() / 2);
}

}  // namespace Mixer
