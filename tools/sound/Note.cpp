/*
 * Renders one layer of a sound, either as a note that starts and ends or as a drone that loops.
 * Both get their raw sound from RenderSource, which sums partials or, if the timbre has none,
 * filters noise, and then applies cutoff and tremolo. A note is shaped by its attack and envelope
 * afterwards, while a drone has its rates fitted to the loop beforehand and its two ends faded to
 * overlap.
 */
#include "sound/Note.h"

#include <algorithm>
#include <cmath>

#include "sound/Filters.h"
#include "sound/Pitch.h"

namespace content {
namespace {

constexpr double kHighestPartial = 14000.0;
constexpr double kHitDecay = 4.5;
constexpr double kOverlapSeconds = 0.2;

// Vibrato is linear in hertz so that it leaves the mean pitch, and with it a drone's phase, alone.
double HertzAt(const SoundLayer& layer, double semitones, size_t index, size_t count) {
    // The share by which a semitone raises a frequency: a depth of 0.5 swings it by about 3%
    // either way.
    constexpr double kSemitone = 0.0595;
    const double position = static_cast<double>(index) / count;
    const double wobble = layer.vibrato[1] * kSemitone * std::sin(kTau * layer.vibrato[0] * index / kSampleRate);
    return HertzOfKey(Along(layer.keys, position) + semitones + layer.timbre->chirp * position) * (1.0 + wobble);
}

// About as loud as a tone, whatever the band.
Samples RenderNoise(const SoundLayer& layer, double semitones, size_t count, Dice& dice) {
    Samples samples(count);
    Filter band;
    Filter top;
    for (size_t i = 0; i < count; ++i) {
        const double hertz = HertzAt(layer, semitones, i, count);
        band.Tune(hertz, layer.q, kSampleRate);
        top.Tune(3.0 * hertz, 0.7, kSampleRate);
        // The band output peaks at a gain of q over a width of about hertz / q, so its power grows
        // with hertz * q, which is divided out here.
        const double gain = std::sqrt(0.4 * kSampleRate / (hertz * layer.q));
        samples[i] = static_cast<float>(top.Step(band.Step(gain * dice.Signed()).band).low);
    }
    return samples;
}

Samples RenderPartials(const SoundLayer& layer, double semitones, size_t count) {
    Samples samples(count);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double hertz = HertzAt(layer, semitones, i, count);
        double sum = 0.0;
        for (const Partial& partial : layer.timbre->partials) {
            // The argument falls from 1 at 12000 Hz to 0 at 14000 Hz, so a rising partial fades
            // out instead of stopping at once.
            const double audible = Ease((kHighestPartial - hertz * partial.ratio) / 2000.0);
            const double decay = layer.length > 0.0 ? std::exp(-partial.damping * i / count) : 1.0;
            sum += partial.gain * audible * decay * std::sin(phase * partial.ratio);
        }
        samples[i] = static_cast<float>(sum);
        // Adding up the phase keeps the wave unbroken while the pitch moves. It is not wrapped,
        // since a partial with a fractional ratio would jump there.
        phase += kTau * hertz / kSampleRate;
    }
    return samples;
}

Samples RenderSource(const SoundLayer& layer, double semitones, size_t count, Dice& dice) {
    Samples samples = layer.timbre->partials.empty() ? RenderNoise(layer, semitones, count, dice)
                                                     : RenderPartials(layer, semitones, count);
    if (layer.cutoff > 0.0) LowPass(samples, layer.cutoff, kSampleRate);
    for (size_t i = 0; i < count; ++i) {
        const double dip = 0.5 - 0.5 * std::cos(kTau * layer.tremolo[0] * i / kSampleRate);
        samples[i] *= static_cast<float>(1.0 - layer.tremolo[1] * dip);
    }
    return samples;
}

// Positions are shares of the note, so a longer note decays more slowly. A Hit is down to about
// 0.11 halfway.
double Envelope(Shape shape, double position) {
    const double release = Ease((1.0 - position) / 0.2);
    switch (shape) {
        case Shape::Hit: return std::exp(-kHitDecay * position) * release;
        case Shape::Swell: return Ease(position / 0.4) * Ease((1.0 - position) / 0.6);
        case Shape::Rise: return position * release;
        case Shape::Hold: break;
    }
    return release;
}

}  // namespace

Samples RenderNote(const SoundLayer& layer, double semitones, double seconds, Dice& dice) {
    const size_t count = SampleCount(seconds);
    Samples samples = RenderSource(layer, semitones, count, dice);
    for (size_t i = 0; i < count; ++i) {
        // The attack is in seconds, unlike the envelope, so it does not stretch with the note.
        const double onset = Ease(i / (layer.attack * kSampleRate));
        samples[i] *= static_cast<float>(onset * Envelope(layer.shape, static_cast<double>(i) / count));
    }
    return samples;
}

Samples RenderDrone(SoundLayer layer, double semitones, double loopSeconds, Dice& dice) {
    // Everything periodic has to fit the loop a whole number of times.
    const auto fitted = [loopSeconds](double hertz) { return std::round(hertz * loopSeconds) / loopSeconds; };
    // 440.3 Hz over 2 s makes 880.6 cycles, which rounds to 881 and so to 440.5 Hz. The key is
    // moved by that ratio, in semitones.
    const double hertz = HertzOfKey(layer.keys[0] + semitones);
    layer.keys = {layer.keys[0] + 12.0 * std::log2(fitted(hertz) / hertz)};
    layer.vibrato[0] = fitted(layer.vibrato[0]);
    layer.tremolo[0] = fitted(layer.tremolo[0]);

    const size_t length = SampleCount(loopSeconds);
    const size_t overlap = std::min(SampleCount(kOverlapSeconds), length);
    Samples samples = RenderSource(layer, semitones, length + overlap, dice);

    // Where the ends overlap, a tone adds up in amplitude and noise in power.
    const double exponent = layer.timbre->partials.empty() ? 0.5 : 1.0;
    // At a share of 0.5 both ends of a tone are halved and sum to 1, while those of noise are
    // scaled by 0.707, whose squares sum to 1.
    for (size_t i = 0; i < overlap; ++i) {
        const double share = Ease(static_cast<double>(i) / overlap);
        samples[i] *= static_cast<float>(std::pow(share, exponent));
        samples[length + i] *= static_cast<float>(std::pow(1.0 - share, exponent));
    }
    // Longer than the loop by the overlap: the samples from length on belong on top of the first
    // ones.
    return samples;
}

}  // namespace content
