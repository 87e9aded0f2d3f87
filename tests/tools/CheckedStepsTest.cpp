#include <fmt/core.h>

#include "ContentFixture.h"

namespace content {
namespace {

using CheckedSteps = ContentFixture;

// The errors of one file, without the folder in front.
std::string ErrorsOf(const std::string& errors, const std::string& file) {
    std::string found;
    for (size_t at = errors.find(file + ": "); at != std::string::npos; at = errors.find(file + ": ", at + 1)) {
        found += errors.substr(at, errors.find('\n', at) + 1 - at);
    }
    return found;
}

TEST_F(CheckedSteps, AnItemOfNoKnownTypeOrCutFailsWithItsKeyAndTheChoices) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "hta"})",
         "/hats/items/hat-x/type is \"hta\", which is no known choice; the choices are hat, "
         "glasses, necklace, earring, clip, sticker, other\n"},
        {R"({"type": "Hat"})", "/hats/items/hat-x/type is \"Hat\", which is no known choice"},
        {R"({"type": 1})", "/hats/items/hat-x/type is no text\n"},
        {R"({"art": "x"})", "/hats/items/hat-x/type is missing\n"},
        {R"({"cut": "Tunic"})",
         "/hats/items/hat-x/cut is \"Tunic\", which is no cut; the cuts are Tshirt, "
         "TshirtWithCollar, TurtleNeck"},
    };
    for (const auto& [item, problem] : cases) {
        Put("catalogue/items.json", R"({"hats": {"pack": "accessories", "items": {
            "hat-a": {"type": "hat"}, "hat-x": )" +
                                        item + "}}}");
        const std::string errors = ErrorsOf(Errors(), "catalogue/items.json");
        EXPECT_NE(errors.find("catalogue/items.json: " + problem), std::string::npos) << item << '\n' << errors;
    }

    std::string every;
    for (const char* word : {"hat", "glasses", "necklace", "earring", "clip", "sticker", "other"}) {
        every += fmt::format(R"("{0}": {{"type": "{0}"}}, )", word);
    }
    Put("catalogue/items.json", R"({"all": {"items": {)" + every + R"("shirt": {"cut": "BasketballJersey"}}}})");
    EXPECT_EQ(Errors(), "");
}

TEST_F(CheckedSteps, ATrackWhoseBpmIsNotItsScoresTempoFails) {
    Put("music/lullaby.score", "tempo 80\ninstrument harp program 46\nsection A\n  chords C\n  harp C4\nonce A\n");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"clip": "music/lullaby", "bpm": 80})", ""},
        {R"({"clip": "music/lullaby", "bpm": 80.0})", ""},
        {R"({"clip": "music/lullaby", "bpm": 81})",
         "the track music/lullaby has the bpm 81, but its score's tempo is 80\n"},
        {R"({"clip": "music/lullaby", "bpm": 80.5})", "the track music/lullaby has the bpm 80.5, but"},
        {R"({"clip": "music/lullaby", "bpm": "80"})", "the track music/lullaby has the bpm \"80\""},
        {R"({"clip": "music/lullaby"})", "the track music/lullaby has no bpm; its score's tempo is 80\n"},
        {R"({"clip": "music/hush", "bpm": 80})", "cannot read"},
    };
    for (const auto& [track, problem] : cases) {
        Put("audio/radio.json", R"({"volume": 0.35, "tracks": [{"clip": "music/lullaby", "bpm": 80}, )" + track + "]}");
        const std::string errors = ErrorsOf(Errors(), "audio/radio.json");
        if (problem.empty()) {
            EXPECT_EQ(errors, "") << track;
        } else {
            EXPECT_NE(errors.find("audio/radio.json: " + problem), std::string::npos) << track << '\n' << errors;
        }
    }
}

TEST_F(CheckedSteps, ALookWhoseHairOrFaceLayersAreOfAnotherModelFailsByItsName) {
    Put("hair/styles/c1.json", R"({"model": "c", "color": "#000000", "parts": []})");
    Put("hair/styles/d1.json", R"({"model": "d", "color": "#000000", "parts": []})");
    const std::string face = "viewBox='-600 -600 1200 1200'";
    Put("art/characters/faces/c1-stubble.svg", Svg("data-model='c' " + face, "<circle r='9'/>"));
    Put("art/characters/faces/d1-makeup.svg", Svg("data-model='d' " + face, "<circle r='9'/>"));
    Put("art/characters/faces/plain.svg", Svg(face, "<circle r='9'/>"));
    const std::string layers = R"("stubble": "art/characters/faces/c1-stubble")";
    const std::pair<std::string, std::string> cases[] = {
        {R"("model": "c", "hair": "c1", )" + layers, ""},
        {R"("model": "c", "hair": "c1")", ""},
        {R"("model": "c", "hair": "d1", )" + layers, "the hair style d1 is of model d, but the look is of model c\n"},
        {R"("model": "c", "hair": "c1", "makeup": "art/characters/faces/d1-makeup")",
         "the makeup art/characters/faces/d1-makeup is drawn for model d, but the look is of model c\n"},
        {R"("model": "d", "hair": "d1", )" + layers,
         "the stubble art/characters/faces/c1-stubble is drawn for model c, but the look is of model d\n"},
        {R"("model": "c", "hair": "c1", "makeup": "art/characters/faces/plain")",
         "art/characters/faces/plain.svg does not say which model it is drawn for (data-model)\n"},
        {R"("hair": "c1")", "/model is missing\n"},
    };
    for (const auto& [keys, problem] : cases) {
        Put("characters/pre-made/x9.json", R"({"name": "X", "page": 4, )" + keys + "}");
        const std::string errors = ErrorsOf(Errors(), "characters/pre-made/x9.json");
        if (problem.empty()) {
            EXPECT_EQ(errors, "") << keys;
        } else {
            EXPECT_NE(errors.find("characters/pre-made/x9.json: " + problem), std::string::npos) << keys << '\n'
                                                                                                 << errors;
        }
    }
}

}  // namespace
}  // namespace content
