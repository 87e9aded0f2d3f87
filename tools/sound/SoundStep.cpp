/*
 * Renders recipes to finished samples and writes them as WAVs, one for the plain sound and one for
 * each variant. RenderRecipe mixes the events and drones of all layers into one channel, adds the
 * room, filters, folds or trims, and sets the level last. One Dice runs through a whole rendering,
 * so the order and number of rolls decide the result: a roll added or moved changes whatever is
 * rolled after it.
 */
#include "sound/SoundStep.h"

#include <algorithm>
#include <cmath>

#include "pipeline/Error.h"
#include "pipeline/Job.h"
#include "sound/Filters.h"
#include "sound/Note.h"
#include "sound/Pitch.h"

namespace content {
namespace {

constexpr double kRumbleCutoff = 45.0;
constexpr double kHarshCutoff = 9000.0;
constexpr double kSettleSeconds = 0.1;
constexpr double kEffectWindow = 0.1;
constexpr double kLoopWindow = 0.4;
constexpr double kVariantStretch = 0.05;

void AddEvents(Samples& mix, const SoundLayer& layer, double transpose, double stretch, Dice& dice) {
    double start = layer.at;
    double gap = layer.every;
    for (int i = 0; i < layer.count; ++i) {
        // The max keeps a single event from dividing by zero, and leaves it at progress 0.
        double progress = static_cast<double>(i) / std::max(layer.count - 1, 1);
        double gain = layer.gain;
        if (layer.over > 0.0) {
            // Each event falls at random within its own slot, so they neither clump nor tick
            // evenly. With 4 events over 2 seconds, the second one starts 0.5 to 1 second after
            // the layer does.
            progress = (i + dice.Unit()) / layer.count;
            start = layer.at + progress * layer.over;
            gain *= std::lerp(0.35, 1.0, dice.Unit());
        }
        const double drift = transpose + layer.rise * progress + layer.scatter * dice.Signed();
        const double written = layer.keys[0] + layer.steps[i % layer.steps.size()];
        // Without drift a note stays as written, even outside the pentatonic scale. Only a moved
        // note of an inKey timbre snaps to it.
        const double key =
            layer.timbre->inKey && drift != 0.0 ? NearestPentatonicKey(written + drift) : written + drift;
        // RenderNote wants semitones relative to the layer's own keys, hence the subtraction,
        // which moves the whole glide by the same amount.
        MixInto(mix, RenderNote(layer, key - layer.keys[0], layer.length * stretch, dice), SampleCount(start * stretch),
                gain * std::lerp(1.0, layer.fade, progress));
        start += gap;
        // With a gap of 0.08 and slow at 1.5, the gaps are 0.08, 0.12, 0.18 and so on. Events
        // spread by over ignore this.
        gap *= layer.slow;
    }
}

}  // namespace

Samples RenderRecipe(const Recipe& recipe, int variant) {
    Dice dice(recipe.name + std::to_string(variant));
    // Spaces the variants evenly from -1 to 1: three of them get -1, 0 and 1. Variant 0 and a lone
    // variant get 0.
    const double spread = variant > 0 && recipe.variants > 1 ? 2.0 * (variant - 1) / (recipe.variants - 1) - 1.0 : 0.0;
    const double transpose = recipe.transpose + recipe.vary * spread;
    // Higher variants are also up to 5 percent shorter, and lower ones as much longer.
    const double stretch = recipe.stretch * (1.0 - kVariantStretch * spread);

    std::vector<Samples> channels(1);
    Samples& mix = channels[0];
    for (const SoundLayer& layer : recipe.layers) {
        if (layer.length > 0.0) {
            AddEvents(mix, layer, transpose, stretch, dice);
        } else {
            // The stretch is left out here, as a drone has to fit the loop exactly.
            MixInto(mix, RenderDrone(layer, transpose, recipe.loop, dice), 0, layer.gain);
        }
    }
    // Appends silence for the room and the filters to ring into before the end is folded or
    // trimmed.
    mix.resize(mix.size() + SampleCount(kSettleSeconds));
    if (recipe.room > 0.0) AddRoom(mix, recipe.room, kSampleRate);
    HighPass(mix, kRumbleCutoff, kSampleRate);
    LowPass(mix, kHarshCutoff, kSampleRate);
    if (recipe.loop > 0.0) {
        FoldIntoLoop(mix, SampleCount(recipe.loop));
    } else {
        TrimTail(channels, kSampleRate);
    }
    SetLevel(channels, kSampleRate, recipe.loop > 0.0 ? kLoopWindow : kEffectWindow, recipe.level);
    // mix is a reference into channels, so without the move it would be copied.
    return std::move(mix);
}

void BuildSounds(Job& job) {
    for (const Recipe& recipe : ParseRecipes(job.Read())) {
        // Runs up to and including the count: 0 variants make one file, and 3 make four, the plain
        // one and -1 to -3.
        for (int variant = 0; variant <= recipe.variants; ++variant) {
            const std::string suffix = variant > 0 ? fmt::format("-{}", variant) : "";
            const std::string name = fmt::format("{}/{}{}", job.Name(), recipe.name, suffix);
            job.Write(name + ".wav", EncodeWav({RenderRecipe(recipe, variant)}, kSampleRate));
            job.Provide(name);
        }
    }
}

}  // namespace content
