/*
 * Tests that the content build refuses faulty data files and names the fault. A test puts small
 * content files into the fixture's temporary folder, builds with Errors(), and lets ErrorsOf pick
 * out the lines about one file. The tables pair a piece of input with the start of the expected
 * message; in some of them an empty message means that the file has to pass. Files stay in the
 * folder between the cases of a test, so a case overwrites or restores what the one before it
 * changed.
 */
#include <fmt/core.h>

#include <map>

#include "ContentFixture.h"

namespace content {
namespace {

using CheckedSteps = ContentFixture;

// The errors of one file, without the folder in front.
std::string ErrorsOf(const std::string& errors, const std::string& file) {
    // Works on the newline-ended lines that Errors() returns. A match runs from the file's name up
    // to and including its newline, so whatever stands before the name on that line is dropped.
    std::string found;
    // The search goes on one character after the last match, so several errors of the same file
    // are joined in their order. The ": " keeps a mere mention of the file inside another message
    // from matching, unless a colon and a space follow it there too.
    for (size_t at = errors.find(file + ": "); at != std::string::npos; at = errors.find(file + ": ", at + 1)) {
        found += errors.substr(at, errors.find('\n', at) + 1 - at);
    }
    return found;
}

TEST_F(CheckedSteps, AnItemOfNoKnownTypeOrCutFailsWithItsKeyAndTheChoices) {
    // Pairs an item's JSON with the message it must cause. A message that ends in \n is pinned to
    // its end; one without, as for "Hat", is pinned only in how it begins. "Hat" beside "hat"
    // shows that case matters, and 1 that a value of the wrong kind gets a message of its own.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"art": "hat", "type": "hta"})",
         "/hats/items/hat-x/type is \"hta\", which is no known choice; the choices are hat, "
         "glasses, necklace, earring, clip, sticker, other\n"},
        {R"({"art": "hat", "type": "Hat"})", "/hats/items/hat-x/type is \"Hat\", which is no known choice"},
        {R"({"art": "hat", "type": 1})", "/hats/items/hat-x/type is no text\n"},
        {R"({"art": "x"})", "/hats/items/hat-x/type is missing\n"},
        {R"({"type": "hat"})", "/hats/items/hat-x/art is missing\n"},
        {R"({"art": "hat", "type": "hat", "colour": "red"})",
         "/hats/items/hat-x/colour is no key of it; the keys are art, type, cut\n"},
        {R"({"art": "hat", "cut": "Tunic"})",
         "/hats/items/hat-x/cut is \"Tunic\", which is no cut; the cuts are Tshirt, "
         "TshirtWithCollar, TurtleNeck"},
    };
    for (const auto& [item, problem] : cases) {
        // hat-a is valid and stays beside the faulty hat-x, so the message has to name the right
        // one of two items. The closing "}}}" ends the items, the group and the whole file.
        Put("catalogue/items.json", R"({"hats": {"pack": "accessories", "items": {
            "hat-a": {"art": "hat", "type": "hat"}, "hat-x": )" +
                                        item + "}}}");
        const std::string errors = ErrorsOf(Errors(), "catalogue/items.json");
        // The file's name is joined to the problem before the search, so the key's path must
        // follow directly after it: "catalogue/items.json: /hats/items/hat-x/type is missing".
        EXPECT_NE(errors.find("catalogue/items.json: " + problem), std::string::npos) << item << '\n' << errors;
    }

    // The other half of the test: the seven types that the message above lists as choices must
    // pass. For "clip" the format gives "clip": {"art": "clip", "type": "clip"}, with a comma
    // behind it.
    std::string every;
    for (const char* word : {"hat", "glasses", "necklace", "earring", "clip", "sticker", "other"}) {
        // The doubled braces are fmt's way to write one brace; {0} puts the same word in as key,
        // art and type.
        every += fmt::format(R"("{0}": {{"art": "{0}", "type": "{0}"}}, )", word);
    }
    // This text does not go through fmt, so its braces are single. The shirt comes last because
    // the entries before it end in a comma, which JSON allows only if another entry follows.
    Put("catalogue/items.json", R"({"all": {"pack": "accessories", "items": {)" + every +
                                    R"("shirt": {"art": "shirt", "cut": "BasketballJersey"}}}})");
    // Compares the errors of the whole build, not those of one file, so the catalogue must not
    // upset any other step either.
    EXPECT_EQ(Errors(), "");
}

// Each file as the game reads it, and then with one mistake.
TEST_F(CheckedSteps, ADataFileThatHoldsWhatTheGameCannotReadFailsByTheKey) {
    // Keyed by path, so that a case can fetch the valid text of its file again with files.at. The
    // files lean on each other: defaultCloth in handling.json names the cape from items.json, and
    // a change to one may need a change to the other.
    const std::map<std::string, std::string> files = {
        {"catalogue/items.json", R"({"hats": {"pack": "accessories", "items": {"hat-a": {"art": "hat", "type": "hat"}}},
            "shirts": {"pack": "clothes", "items": {"cape": {"art": "cape", "cut": "Tshirt"}}}, "empty": {"pack": "stickers"}})"},
        {"catalogue/handling.json", R"({"defaultCloth": "cape", "attaching": {"hat": ["hair", "head"], "clip": []},
            "floppiness": {"Tshirt": 1, "Hoodie": 0.75}})"},
        {"catalogue/backdrops.json", R"({"backdrop-a": "meadow", "backdrop-b": "beach"})"},
        {"device/filters.json", R"({"lowEndHair": {"belowMb": 1024}, "antialiasing": 4, "antialiasingLowEnd": 0,
            "tegra": {"name": "tegra", "from": 0, "to": 3}, "adreno2XX": {},
            "renderTextures": {"low": {"belowMb": 1536}, "magnifier": [{"width": 1024, "filterMode": "point"}, {}]}})"},
        {"product/product.json", R"({"ConfigurationId": "s", "DisplayName": "S", "Identifier": "a.b.s",
            "Version": "1.0.0", "MinSdkVersion": 21, "ParentsUrl": "pages/for-parents.json", "SettingsEnabled": true,
            "CrossPromoAPI": "Release", "Settings": [{"Key": "music_enabled", "Type": 5, "DefaultValue": "true"}]})"},
    };
    for (const auto& [file, text] : files) {
        Put(file, text);
    }
    // The valid set has to build without errors first. Otherwise an error found below could come
    // from the set itself and not from the mistake put in. ASSERT ends the test here, since the
    // cases would prove nothing.
    ASSERT_EQ(Errors(), "");

    // In the file, the first of the text is replaced, or all of it if that is empty.
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"catalogue/items.json", "", "[]", "the top is no object\n"},
        {"catalogue/items.json", R"("pack": "accessories")", R"("pack": "accessory")",
         "/hats/pack is \"accessory\", which is no known choice; the choices are accessories, stickers, clothes\n"},
        {"catalogue/items.json", R"("pack": "stickers")", R"("items": {})", "/empty/pack is missing\n"},
        {"catalogue/handling.json", "", "[]", "the top is no object\n"},
        {"catalogue/handling.json", R"("hat": [)", R"("hta": [)",
         "/attaching/hta is no known choice; the choices are hat, glasses, necklace, earring, clip, sticker, other\n"},
        {"catalogue/handling.json", R"("defaultCloth": "cape")", R"("defaultCloth": 5)", "/defaultCloth is no text\n"},
        {"catalogue/handling.json", R"("head"])", "2]", "/attaching/hat/1 is no text\n"},
        {"catalogue/handling.json", R"("hair")", R"("hiar")",
         "/attaching/hat/0 is \"hiar\", which is no known choice; the choices are head, nose, mouth, ear, neck, body, "
         "hair, eyebrow, face, cheek, arm\n"},
        {"catalogue/handling.json", R"("clip": [])", R"("clip": "hair")", "/attaching/clip is no list\n"},
        {"catalogue/handling.json", R"("Tshirt": 1)", R"("Tshirt": "1")", "/floppiness/Tshirt is no number\n"},
        {"catalogue/handling.json", R"("Hoodie")", R"("Hoody")",
         "/floppiness/Hoody is no known choice; the choices are Tshirt, TshirtWithCollar, "},
        {"catalogue/handling.json", R"("defaultCloth": "cape")", R"("defaultCloth": "hat-a")",
         "/defaultCloth is \"hat-a\", which is no garment of catalogue/items.json\n"},
        {"catalogue/handling.json", R"("floppiness")", R"("floppyness")", "/floppiness is missing\n"},
        {"catalogue/backdrops.json", "", "[]", "the top is no object\n"},
        {"catalogue/backdrops.json", R"("beach")", "7", "/backdrop-b is no text\n"},
        {"device/filters.json", "", "[]", "the top is no object\n"},
        {"device/filters.json", R"("antialiasing": 4)", R"("antialiasing": "4")", "/antialiasing is no whole number\n"},
        {"device/filters.json", R"(, "antialiasingLowEnd": 0)", "", "/antialiasingLowEnd is missing\n"},
        {"device/filters.json", R"("from": 0)", R"("from": "zero")", "/tegra/from is no whole number\n"},
        {"device/filters.json", R"("belowMb": 1024)", R"("belowMB": 1024)",
         "/lowEndHair/belowMB is no key of it; the keys are belowMb, graphics\n"},
        {"device/filters.json", R"("point")", R"("nearest")",
         "/renderTextures/magnifier/0/filterMode is \"nearest\", which is no known choice; the choices are point, "
         "bilinear\n"},
        {"device/filters.json", R"([{"width": 1024, "filterMode": "point"}, {}])", "{}",
         "/renderTextures/magnifier is no list\n"},
        {"product/product.json", "", "[]", "the top is no object\n"},
        {"product/product.json", R"("1.0.0")", "1", "/Version is no text\n"},
        {"product/product.json", R"("SettingsEnabled": true)", R"("SettingsEnabled": "yes")",
         "/SettingsEnabled is neither true nor false\n"},
        {"product/product.json", R"("Release")", R"("Live")",
         "/CrossPromoAPI is \"Live\", which is no known choice; the choices are Local, Debug, Release\n"},
        {"product/product.json", R"("Key": "music_enabled", )", "", "/Settings/0/Key is missing\n"},
    };
    // A replacement has to leave valid JSON, which is why some of the texts take a comma along.
    // Replacing "head"] by 2] makes the list ["hair", 2], and the error names /attaching/hat/1, as
    // lists count from 0.
    for (const auto& [file, text, mistake, problem] : cases) {
        std::string broken = files.at(file);
        // Guards the table against the valid files: if one is edited and no longer holds the text,
        // the test stops here with that text. An empty text is found at 0 and passes.
        ASSERT_NE(broken.find(text), std::string::npos) << text;
        // With an empty text the range is 0 to broken.size(), so the mistake becomes the whole
        // file. Otherwise just the first match goes.
        broken.replace(text.empty() ? 0 : broken.find(text), text.empty() ? broken.size() : text.size(), mistake);
        Put(file, broken);
        // Narrowed to the broken file, because a mistake in one file may bring errors in those
        // that refer to it.
        const std::string errors = ErrorsOf(Errors(), file);
        EXPECT_NE(errors.find(file + ": " + problem), std::string::npos) << broken << '\n' << errors;
        // Puts the valid text back, so that the next case starts with one mistake and not with
        // two.
        Put(file, files.at(file));
    }
}

TEST_F(CheckedSteps, ALanguageThatLacksATextEnglishHasFailsByTheKey) {
    // English has four texts, but the first case below passes without parental-lock-font. The font
    // may thus be left out by a language, while parental-lock-title, which begins alike, may not.
    Put("texts/en.json", R"({"A": "a", "B": "b", "parental-lock-title": "t", "parental-lock-font": "bold"})");
    // The last case turns the rule round: a text that German has and English lacks is an error
    // too. The list "[]" checks that a file of the wrong shape is reported and not read as one
    // without texts.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"A": "x", "B": "y", "parental-lock-title": "u"})", ""},
        {R"({"A": "x", "parental-lock-title": "u"})", "texts/de.json lacks \"B\", which English has\n"},
        {R"({"A": "x", "B": "y"})", "texts/de.json lacks \"parental-lock-title\", which English has\n"},
        {"[]", "texts/de.json: the top is no object of texts\n"},
        {R"({"A": "x", "B": "y", "C": "z", "parental-lock-title": "u"})",
         "texts/de.json has \"C\", which English lacks\n"},
    };
    for (const auto& [texts, problem] : cases) {
        Put("texts/de.json", texts);
        // The errors are filed under texts/en.json even when the fault lies in German, so a line
        // reads "texts/en.json: texts/de.json lacks ...". Filtering by de.json would miss most of
        // them.
        const std::string errors = ErrorsOf(Errors(), "texts/en.json");
        // A search for an empty message would succeed on any output, so the valid case needs a
        // comparison of its own.
        if (problem.empty()) {
            EXPECT_EQ(errors, "") << texts;
        } else {
            EXPECT_NE(errors.find("texts/en.json: " + problem), std::string::npos) << texts << '\n' << errors;
        }
    }
}

TEST_F(CheckedSteps, ATrackWhoseBpmIsNotItsScoresTempoFails) {
    // A complete small score, since the same build also turns it into music. Its first line holds
    // the tempo that the cases are measured against.
    Put("music/lullaby.score", "tempo 80\ninstrument harp program 46\nsection A\n  chords C\n  harp C4\nonce A\n");
    // The bpm is compared as a number: 80.0 equals 80, while 80.5 is not rounded to fit. The text
    // "80" fails although it looks equal. music/hush has no score in the folder, hence "cannot
    // read".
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
        // The first track is valid in each case and the tested one comes second, so the check must
        // go past the first track.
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
    // Two hair styles that differ in their model alone, so that a mismatch can come from nothing
    // else.
    Put("hair/styles/c1.json", R"({"model": "c", "color": "#000000", "parts": []})");
    Put("hair/styles/d1.json", R"({"model": "d", "color": "#000000", "parts": []})");
    // Shared by the three face drawings below, which differ only in data-model: c, d, and none at
    // all.
    const std::string face = "viewBox='-600 -600 1200 1200'";
    Put("art/characters/faces/c1-stubble.svg", Svg("data-model='c' " + face, "<circle r='9'/>"));
    Put("art/characters/faces/d1-makeup.svg", Svg("data-model='d' " + face, "<circle r='9'/>"));
    Put("art/characters/faces/plain.svg", Svg(face, "<circle r='9'/>"));
    // Fits a look of model c and not one of model d, so the same layer serves both the passing and
    // the failing cases.
    const std::string layers = R"("stubble": "art/characters/faces/c1-stubble")";
    // The second case has neither stubble nor makeup and passes, so face layers are optional. The
    // others change one thing at a time: the hair, the makeup, the look's own model, a drawing
    // without a model, and a look without one.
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
        // The keys of the case complete a look that already has its name and page. The same file
        // is overwritten each time, so no earlier look is left to add errors.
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
