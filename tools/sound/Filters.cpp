/*
 * Filters samples in place and adds reverberation built from echoes. The low-pass and high-pass
 * run the same state-variable filter and keep one of its three outputs. The room sums six
 * repeating echoes, smears them with three all-pass filters, darkens the result and mixes it back
 * into the dry sound.
 */
#include "sound/Filters.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr double kFlatQ = 0.707;
constexpr double kRoomSeconds = 0.7;
constexpr double kRoomCutoff = 4500.0;
constexpr double kEchoDelays[] = {0.0233, 0.0297, 0.0319, 0.0371, 0.0411, 0.0437};
constexpr double kDiffuserDelays[] = {0.0089, 0.005, 0.0017};
constexpr float kDiffusion = 0.6f;

void Apply(Samples& samples, double hertz, int rate, double Filter::Outputs::*output) {
    Filter filter;
    filter.Tune(hertz, kFlatQ, rate);
    for (float& sample : samples) {
        sample = static_cast<float>(filter.Step(sample).*output);
    }
}

Samples Echoed(Samples samples, size_t delay, float feedback) {
    // Reads samples that already hold earlier echoes, so they repeat: with a delay of 2 and a
    // feedback of 0.5, 1 0 0 0 0 becomes 1 0 0.5 0 0.25.
    for (size_t i = delay; i < samples.size(); ++i) {
        samples[i] += feedback * samples[i - delay];
    }
    return samples;
}

// An all-pass filter.
void Diffuse(Samples& samples, size_t delay) {
    const Samples echoed = Echoed(samples, delay, kDiffusion);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = (i >= delay ? echoed[i - delay] : 0.0f) - kDiffusion * echoed[i];
    }
}

}  // namespace

void Filter::Tune(double hertz, double q, int rate) {
    // The tangent grows without bound towards half the rate, so the ratio stops at 0.45.
    _gain = std::tan(std::numbers::pi * std::clamp(hertz / rate, 0.0001, 0.45));
    _damping = 1.0 / q;
}

Filter::Outputs Filter::Step(double input) {
    // Solved in one go, since the high output depends on the band and low outputs of the same
    // sample.
    const double high = (input - (_damping + _gain) * _band - _low) / (1.0 + _gain * (_gain + _damping));
    const double band = _gain * high + _band;
    const double low = _gain * band + _low;
    // These hold the integrators' state, not the last outputs, and Tune leaves them alone.
    _band = _gain * high + band;
    _low = _gain * band + low;
    return {low, band, high};
}

void LowPass(Samples& samples, double hertz, int rate) {
    Apply(samples, hertz, rate, &Filter::Outputs::low);
}

void HighPass(Samples& samples, double hertz, int rate) {
    Apply(samples, hertz, rate, &Filter::Outputs::high);
}

void AddRoom(Samples& samples, double amount, int rate) {
    samples.resize(samples.size() + SampleCount(kRoomSeconds, rate));
    Samples room;
    for (const double delay : kEchoDelays) {
        // Each pass loses its share of 60 dB, about 3.2 dB for a delay of 0.0371 s, so that echoes
        // of every delay fade at the same pace.
        const auto feedback = static_cast<float>(GainOfDecibels(-60.0 * delay / kRoomSeconds));
        const size_t offset = SampleCount(delay, rate);
        MixInto(room, Echoed(samples, offset, feedback), offset, 1.0 / std::size(kEchoDelays));
    }
    for (const double delay : kDiffuserDelays) {
        Diffuse(room, SampleCount(delay, rate));
    }
    LowPass(room, kRoomCutoff, rate);
    MixInto(samples, room, 0, amount);
}

}  // namespace content
