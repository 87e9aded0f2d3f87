/*
 * Holds the arithmetic on raw samples that the sound code shares: mixing, folding, trimming,
 * levelling and writing them out as WAV. Buffers are changed in place, and those that take several
 * channels expect at least one, with all channels equally long. Folding or trimming belongs before
 * SetLevel, since both change what it measures.
 */
#include "sound/Samples.h"

#include <algorithm>
#include <cmath>

#include "pipeline/Error.h"
#include "pipeline/Files.h"
#include "sound/Filters.h"

namespace content {
namespace {

constexpr double kHighestPeak = 0.75;
constexpr double kInaudibleFraction = 0.002;
constexpr double kEndFadeSeconds = 0.015;
constexpr double kBassCorner = 120.0;

double Peak(const std::vector<Samples>& channels) {
    float peak = 0.0f;
    for (const Samples& channel : channels) {
        for (const float sample : channel) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    return peak;
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) {
        // The lowest byte goes first, so 44100, which is AC44 in hex, becomes 44 AC 00 00 in four
        // bytes.
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

}  // namespace

// The standard fixes the numbers that mt19937 gives for a seed, so the same name leads to the same
// rolls with any library.
Dice::Dice(std::string_view name) : _engine(static_cast<std::uint32_t>(Hash(name))) {}

size_t SampleCount(double seconds, int rate) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * rate));
}

double GainOfDecibels(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

double Along(const std::vector<double>& points, double position) {
    // Needs at least one point, as the size is unsigned and would wrap. For the points 0, 9, 2 a
    // position of 0.25 gives place 0.5, halfway from 0 to 9, which is 4.5.
    const double place = std::clamp(position, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    // At position 1 the index is already the last point, and the min keeps its neighbour inside
    // the vector.
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - std::floor(place));
}

double Ease(double position) {
    const double x = std::clamp(position, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

void MixInto(Samples& target, const Samples& source, size_t offset, double gain) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (size_t i = 0; i < source.size(); ++i) {
        target[offset + i] += static_cast<float>(source[i] * gain);
    }
}

void FoldIntoLoop(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) {
        // The modulo lets a tail longer than the loop go round several times. The length must not
        // be 0.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void TrimTail(std::vector<Samples>& channels, int rate) {
    // About 54 dB below the peak.
    const double floor = Peak(channels) * kInaudibleFraction;
    const size_t fade = SampleCount(kEndFadeSeconds, rate);
    size_t end = channels[0].size();
    // A sample goes only if it is quiet in all channels, which keeps them equally long. In pure
    // silence the floor is 0 and nothing counts as below it, so nothing is cut.
    while (end > 0 && std::ranges::all_of(channels, [&](const Samples& c) { return std::abs(c[end - 1]) < floor; })) {
        --end;
    }
    for (Samples& channel : channels) {
        // The fade lies after the last audible sample. It uses the quiet samples that are there,
        // and zeros where the sound has already ended.
        channel.resize(end + fade);
        for (size_t i = 0; i < fade; ++i) {
            // The + 1 makes the last factor exactly 0.
            channel[end + i] *= static_cast<float>(1.0 - Ease((i + 1.0) / fade));
        }
    }
}

double Loudness(const Samples& samples, int rate, double seconds) {
    Samples weighted = samples;
    HighPass(weighted, kBassCorner, rate);
    const size_t window = SampleCount(seconds, rate);
    double energy = 0.0;
    double most = 0.0;
    for (size_t i = 0; i < weighted.size(); ++i) {
        energy += weighted[i] * weighted[i];
        // The energy is a running sum: each step adds the newest sample and drops the one that
        // leaves the window.
        if (i >= window) energy -= weighted[i - window] * weighted[i - window];
        most = std::max(most, energy);
    }
    // A NaN or infinity in any sample stays in the running sum to the end, so one check after the
    // loop finds it.
    if (!std::isfinite(energy) || most <= 0.0) Fail("it makes no sound");
    // Divides by the whole window even if the sound is shorter. A sound that fills half of it
    // measures about 3 dB lower than a steady one of the same strength.
    return std::sqrt(most / static_cast<double>(window));
}

void SetLevel(std::vector<Samples>& channels, int rate, double seconds, double decibels) {
    double loudness = 0.0;
    for (const Samples& channel : channels) {
        loudness += Loudness(channel, rate, seconds) / static_cast<double>(channels.size());
    }
    // One gain for all channels keeps their balance. At -20 dB and a loudness of 0.05 the gain
    // would be 2, but a peak of 0.5 limits it to 0.75 / 0.5 = 1.5.
    const double gain = std::min(GainOfDecibels(decibels) / loudness, kHighestPeak / Peak(channels));
    for (Samples& channel : channels) {
        for (float& sample : channel) {
            sample *= static_cast<float>(gain);
        }
    }
}

std::string EncodeWav(const std::vector<Samples>& channels, int rate) {
    constexpr int kPcm = 1;
    const size_t frameSize = channels.size() * 2;
    const size_t dataSize = channels[0].size() * frameSize;
    std::string bytes = "RIFF";
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the head of the data chunk, and the data.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, rate, 4);
    AppendLittleEndian(bytes, rate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 16, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (size_t i = 0; i < channels[0].size(); ++i) {
        for (const Samples& channel : channels) {
            // Clamped first, since a value beyond 16 bits would lose its upper part and flip its
            // sign. Negative numbers wrap on their way to size_t, and their low two bytes are the
            // two's complement that WAV wants.
            AppendLittleEndian(bytes, std::lround(std::clamp(channel[i], -1.0f, 1.0f) * 32767.0f), 2);
        }
    }
    return bytes;
}

}  // namespace content
