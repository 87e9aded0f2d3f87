/*
 * Maps a source's path to the function that builds it, through a table searched from the top. The
 * first row whose prefix and extension both fit wins, so "voices/shared/a.json" meets the row
 * without a function before the general "voices/" row. The rows with an empty prefix at the end go
 * by extension alone.
 */
#include "pipeline/Steps.h"

#include "art/ArtStep.h"
#include "data/CheckedSteps.h"
#include "data/CopySteps.h"
#include "hair/AtlasStep.h"
#include "hair/Roots.h"
#include "hair/StyleStep.h"
#include "music/MusicStep.h"
#include "sound/SoundStep.h"
#include "texts/TextsStep.h"
#include "voice/VoiceStep.h"

namespace content {
namespace {

// Particular rows come before general ones.
constexpr Step kSteps[] = {
    {"art/hair/atlas", ".json", 4, BuildHairAtlas},
    {"hair/roots", ".json", 3, BuildHairRoots},
    {"hair/styles/", ".json", 3, BuildHairStyle},
    {"art/", ".svg", 2, BuildArt},
    {"sounds/", ".json", 1, BuildSounds},
    {"music/", ".score", 2, BuildMusic},
    {"voices/shared/", ".json", 1, nullptr},
    {"voices/", ".json", 2, BuildVoice},
    {"texts/en.json", ".json", 2, BuildTexts},
    {"texts/", ".json", 1, nullptr},
    {"catalogue/items", ".json", 2, BuildCatalogue},
    {"catalogue/handling", ".json", 1, BuildHandling},
    {"catalogue/backdrops", ".json", 1, BuildBackdrops},
    {"device/filters", ".json", 1, BuildDeviceFilters},
    {"product/product", ".json", 1, BuildProduct},
    {"audio/radio", ".json", 1, BuildRadio},
    {"characters/pre-made/", ".json", 1, BuildLook},
    {"", ".json", 2, CopyJson},
    {"", ".glsl", 1, CopyFile},
    {"", ".md", 1, nullptr},
};

}  // namespace

const Step* FindStep(std::string_view source) {
    for (const Step& step : kSteps) {
        // The two tests may overlap in the text, so the prefix "texts/en.json" with the extension
        // ".json" fits the file of that very name.
        if (source.starts_with(step.prefix) && source.ends_with(step.extension)) return &step;
    }
    return nullptr;
}

}  // namespace content
