/*
 * Picks the build function for a source from a short table, where the first row with a fitting
 * prefix and extension wins and the rows without a prefix come last.
 */
#include "pipeline/steps.h"

#include "art/art_step.h"
#include "data/copy_steps.h"

namespace content {
namespace {

// Particular rows come before general ones.
constexpr Step kSteps[] = {
    {"art/", ".svg", 1, BuildArt},
    {"", ".json", 1, CopyJson},
    {"", ".glsl", 1, CopyFile},
    {"", ".md", 1, nullptr},
};

}  // namespace

const Step* FindStep(std::string_view source) {
    for (const Step& step : kSteps) {
        if (source.starts_with(step.prefix) && source.ends_with(step.extension)) return &step;
    }
    return nullptr;
}

}  // namespace content
