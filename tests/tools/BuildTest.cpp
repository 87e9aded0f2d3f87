/*
 * Runs the content build over small made-up sources and checks what it rebuilds, removes and
 * reports. Sources go in through Put, then Rebuild gives the count built and Errors the text of
 * the failures. Both run a build on top of what the last one left, so the order of calls matters.
 * The manifest and the search for references in code are also tested directly, without a build.
 */
#include <algorithm>
#include <sstream>

#include "ContentFixture.h"
#include "pipeline/Manifest.h"
#include "pipeline/References.h"

namespace content {

// A record as a failing comparison shows it.
void PrintTo(const Record& record, std::ostream* out) {
    const auto list = [out](const char* label, const auto& items, const auto& show) {
        *out << ' ' << label << " {";
        for (const auto& item : items)
            *out << ' ' << show(item);
        *out << " }";
    };
    const auto plain = [](const std::string& text) { return testing::PrintToString(text); };
    *out << "step " << testing::PrintToString(record.step);
    list("inputs", record.inputs, [](const auto& input) {
        std::ostringstream text;
        text << testing::PrintToString(input.first) << ":0x" << std::hex << input.second;
        return text.str();
    });
    list("outputs", record.outputs, plain);
    list("assets", record.assets, plain);
    list("references", record.references, plain);
}

namespace {

using ContentBuild = ContentFixture;

// Builds into art/dot.art and art/dot.ink.png and offers the assets art/dot and art/dot#ink.
const std::string kDot = Svg("viewBox='-9 -9 18 18' data-layers='true'", "<g id='ink'><circle r='8'/></g>");

TEST_F(ContentBuild, RebuildsOnlyWhatChangedAndRemovesWhatIsGone) {
    Put("art/dot.svg", kDot);
    Put("curves/ease.json", "[0, 1]");
    EXPECT_EQ(Rebuild().built, 2);

    // The same text again: contents decide, not the time of writing.
    Put("art/dot.svg", kDot);
    EXPECT_EQ(Rebuild().built, 0);

    Put("curves/ease.json", "[0, 2] // steeper");
    EXPECT_EQ(Rebuild().built, 1);
    EXPECT_EQ(ReadFile(Out("curves/ease.json")), "[0, 2] // steeper");

    ASSERT_TRUE(std::filesystem::remove(Out("art/dot.ink.png")));
    EXPECT_EQ(Rebuild().built, 1);

    Remove("art/dot.svg");
    Rebuild();
    EXPECT_FALSE(std::filesystem::exists(Out("art/dot.ink.png")));
    EXPECT_FALSE(std::filesystem::exists(Out("art/dot.art")));
}

TEST_F(ContentBuild, ASourceThatNoStepBuildsLeavesTheNextOneUpToDate) {
    // Sorts before art/dot.svg, and no step takes it; its record must not disturb the one after
    // it.
    Put("a.md", "Notes for whoever adds art.");
    Put("art/dot.svg", kDot);
    EXPECT_EQ(Rebuild().built, 1);
    EXPECT_EQ(Rebuild().built, 0);
}

TEST_F(ContentBuild, AManifestReadsBackAsTheRecordsItWasWrittenFrom) {
    // The records hold what a text format could lose: empty fields, spaces in a step and in a
    // path, and a number of 57 bits with a leading zero digit.
    const Manifest manifest = {
        {"a.md", {}},
        {"art/dot.svg",
         {"art/*.svg 3",
          {{"art/dot.svg", 0x0123456789abcdef}, {"art/", 7}},
          {"art/dot.art", "art/dot.ink.png"},
          {"art/dot#ink"},
          {}}},
        {"texts/en.json", {"", {}, {}, {}, {"art/dot#ink"}}},
        {"two words.json", {"failed", {{"two words.json", 1}}, {"two words.json"}, {}, {}}},
    };
    SaveManifest(Out("manifest"), manifest);
    EXPECT_EQ(LoadManifest(Out("manifest")), manifest);
}

TEST_F(ContentBuild, MalformedSourcesFailByNameOnEveryBuild) {
    const std::string layered = "viewBox='0 0 9 9' data-layers='true'";
    // blank.svg draws its circle around the origin, outside the box from 50 to 59. orphan.svg does
    // have a layer b, but after the child that names it.
    const std::pair<std::string, std::string> cases[] = {
        {"curves/torn.json", "[1, "},
        {"art/torn.svg", "<svg"},
        {"art/boxless.svg", Svg("", "<circle r='4'/>")},
        {"art/blank.svg", Svg("viewBox='50 50 9 9'", "<circle r='4'/>")},
        {"art/orphan.svg", Svg(layered, "<g id='a' data-parent='b'/><g id='b'/>")},
        {"art/twins.svg", Svg(layered, "<g id='a'/><g id='a'/>")},
        {"art/loose.svg", Svg(layered, "<g id='a'/><circle r='4'/>")},
        {"art/pivot.svg", Svg(layered, "<g id='a' data-pivot='3'/>")},
        {"art/photo.bmp", ""},
    };
    for (const auto& [path, text] : cases) {
        Put(path, text);
    }
    Rebuild();
    // A second build over the same sources: a failure must be told again, not be taken as up to
    // date.
    const std::string errors = Errors();
    for (const auto& [path, text] : cases) {
        EXPECT_NE(errors.find(path + ": "), std::string::npos) << path;
    }
}

TEST_F(ContentBuild, UnchangedDataAndCodeNoticeAnAssetGoing) {
    Put("art/dot.svg", kDot);
    Put("catalogue.json", R"({"hats": [{"picture": "art/dot#ink"}]})");
    PutCode("scene.cpp", "\nAdd(\"art/dot\");");
    EXPECT_EQ(Errors(), "");

    Remove("art/dot.svg");
    // Neither referring file changed, so references must be checked again even where nothing is
    // rebuilt.
    const std::string errors = Errors();
    EXPECT_NE(errors.find("catalogue.json: there is no asset art/dot#ink"), std::string::npos);
    EXPECT_NE(errors.find("scene.cpp:2: there is no asset art/dot"), std::string::npos);
}

TEST_F(ContentBuild, AKeyGivenTwiceInOneObjectFailsWithBothLines) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"catalogue/items.json", "{\n  \"hat\": 1,\n  \"cap\": 2,\n  \"hat\": 3\n}",
         "\"hat\" is given twice in one object, on lines 2 and 4"},
        {"deep.json", "[{\"a\": {\"b\": [\n{\"c\": 1, \"c\": 2}]}}]",
         "\"c\" is given twice in one object, on lines 2 and 2"},
        {"texts/de.json", "{\"x\": \"}\", /* \"y\": { */\n \"y\": \"\\\"\", // \"x\": {\n \"x\": 0}",
         "\"x\" is given twice in one object, on lines 1 and 3"},
        {"escaped.json", R"({"hat": 1, "h\u0061t": 2})", "\"hat\" is given twice in one object, on lines 1 and 1"},
    };
    for (const auto& [path, text, problem] : cases) {
        Put(path, text);
    }
    // Here keys recur only in nested or sibling objects, or as plain values, and none of that is a
    // repeat.
    Put("apart.json", R"([{"a": {"a": "a"}}, {"a": ["a", {"a": 1}], "b": ["a", "b", "b"]}])");
    const std::string errors = Errors();
    for (const auto& [path, text, problem] : cases) {
        EXPECT_NE(errors.find(path + ": the key " + problem + "\n"), std::string::npos) << path << '\n' << errors;
    }
    EXPECT_EQ(errors.find("apart.json"), std::string::npos) << errors;

    Put("catalogue/items.json", R"({"hat": {"pack": "accessories"}, "cap": {"pack": "accessories"}})");
    EXPECT_EQ(Errors().find("catalogue/items.json"), std::string::npos);
}

TEST_F(ContentBuild, AFailedSourceReportsOnlyWhatItsTextNowSays) {
    Put("catalogue.json", "{\"hats\": [\n{\"picture\": \"art/gone\"}]}");
    EXPECT_TRUE(Errors().ends_with("/catalogue.json: there is no asset art/gone\n"));

    Put("catalogue.json", "{\"hats\": [\n{\"picture\": ");
    const std::string errors = Errors();
    // One line only: the parse error, without the missing asset of the earlier text.
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_EQ(errors.find("art/gone"), std::string::npos) << errors;
    EXPECT_NE(errors.find("catalogue.json: "), std::string::npos) << errors;
}

TEST(ContentReferences, OnlyWholeNamesInStringLiteralsCount) {
    const char* code = R"code(#include "particles/emitter.h"
        // "art/in-a-comment"
        Use("art/hats/", "art/hats/{}", "sounds/snip-", "see \"art/quoted\"", R"(" "art/raw")");
        Use('"', 1'000, "art/hat#brim"); /* "art/aside" */)code";
    EXPECT_EQ(FindReferencesInCode(code), (std::vector<Reference>{{"art/hat#brim", 4}}));
}

}  // namespace
}  // namespace content
