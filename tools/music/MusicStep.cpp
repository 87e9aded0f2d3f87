/*
 * Renders a score's instruments one by one, mixes them at their own levels and writes the result
 * as a WAV.
 */
#include "music/MusicStep.h"

#include "music/Sampler.h"
#include "pipeline/Error.h"
#include "pipeline/Job.h"
#include "sound/Filters.h"

namespace content {
namespace {

constexpr double kRingSeconds = 4.0;
constexpr double kLoudnessWindow = 2.0;
constexpr double kRumbleCutoff = 35.0;

// Each instrument is measured on its own, so the score's levels hold however loudly it was sampled.
void AddInstrument(std::vector<Samples>& mix, const Score& score, const Instrument& instrument) {
    const std::vector<PlayedNote> notes = Perform(score, instrument);
    if (notes.empty()) Fail("it never plays");
    // The extra seconds hold what still rings after the last bar, to be folded into a loop or
    // trimmed.
    const std::vector<Samples> stem = PlayOnSampler(instrument, notes, score.Seconds() + kRingSeconds);
    const double loudness =
        Loudness(stem[0], kSampleRate, kLoudnessWindow) + Loudness(stem[1], kSampleRate, kLoudnessWindow);
    for (size_t side = 0; side < mix.size(); ++side) {
        // Dividing by the measured loudness cancels it, so the level in decibels alone sets the
        // balance.
        MixInto(mix[side], stem[side], 0, GainOfDecibels(instrument.level) / loudness);
    }
}

}  // namespace

void BuildMusic(Job& job) {
    const Score score = ParseScore(job.Read());
    std::vector<Samples> mix(2);
    for (const Instrument& instrument : score.instruments) {
        try {
            AddInstrument(mix, score, instrument);
        } catch (const std::exception& error) {
            // Puts the instrument's name before the message, which does not carry it.
            Fail("{}: {}", instrument.name, error.what());
        }
    }
    for (Samples& side : mix) {
        HighPass(side, kRumbleCutoff, kSampleRate);
        if (score.loops) FoldIntoLoop(side, SampleCount(score.Seconds()));
    }
    if (!score.loops) TrimTail(mix, kSampleRate);
    // Has to come last, since filtering, folding and trimming can all change the loudness.
    SetLevel(mix, kSampleRate, kLoudnessWindow, score.level);
    job.Write(job.Name() + ".wav", EncodeWav(mix, kSampleRate));
    job.Provide(job.Name());
}

}  // namespace content
