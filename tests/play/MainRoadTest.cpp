/*
 * Plays the game as a separate process, one run after another on the same data folder, and checks
 * what survives between runs: photos, saved characters, their index and the character kept from an
 * unfinished visit. Play writes the script, runs the driver program and returns the state from its
 * last answer, while the helpers read the files left behind. Since the runs share nothing but the
 * folder, whatever a later run finds there must have been saved by an earlier one.
 */
#include "character/save/SaveCompression.h"
#include "engine/base/Json.h"
#include "engine/gfx/Image.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// Something is done at every station, so that every part of the record changes.
constexpr const char* kVisit = R"(
    enter 0
    station Cutting
    tool Cut; stroke 0.3 0.08,0.52 0.35,0.52
    station Curling; tool Curler; stroke 1.5 0.8,0.45 0.8,0.55
    station Colour; tool Paint; tap picker; stroke 1 0.4,0.33 0.6,0.33
    station Braiding; tool Braider; stroke 1 0.25,0.42 0.15,0.45
    station Shower; tool Blowdryier; stroke 0.2 0.5,0.8 0.5,0.6
    station Beard; tool BeardGrowingLotion; stroke 0.3 chin
    station Bands; tool Band; stroke 0.5 0.75,0.4 0.85,0.35
    station MakeUp; tool Makeup; stroke 0.8 lips
    station FacePaint; tool Makeup; stroke 0.8 forehead chin
    station Eyelashes; tool EyelashMascaraGrow; stroke 0.8 leftEye
    station MakeupStamps; stroke 0.8 icon0 chin chin; wait 0.5
    station Clothes; stroke 0.8 icon0 lips lips; wait 2
    station HatsGlasses; stroke 0.8 icon0 forehead forehead; wait 0.5
    station Accessories; stroke 0.8 icon0 chin chin; wait 0.5
    station Photo; tool Photo; wait 4; back; wait 2
)";

// Each Play is one whole run of the game, from launch to exit, on the same data folder.
struct MainRoadTest : testing::Test {
    // Returns the game's last state.
    Json Play(std::string script) {
        // Commands may be parted by semicolons or line breaks. The state command added below must
        // come last, because its answer is the one returned.
        std::ranges::replace(script, ';', '\n');
        EXPECT_FALSE(Files::WriteAtomically(Path("script"), script + "\nstate\n"));
        // The driver program is looked for beside the running test binary, so the two must be in
        // the same folder.
        const fs::path driver = fs::read_symlink("/proc/self/exe").replace_filename("snipvale-drive");
        const std::string command = fmt::format("cd '{}' && '{}' --data-dir data --no-draw script >answers",
                                                scratch.Path().string(), driver.string());
        // Returns after the game has exited, so the files read from here on are no longer
        // changing.
        const int status = std::system(command.c_str());
        const std::string answers = Files::Read(Path("answers")).value();
        EXPECT_EQ(status, 0) << answers;

        // Takes the last line of the answers. Starting the search at size - 2 skips the final line
        // break: for "a\nb\n" it finds the break at 1, and the text from 2 on is b.
        const Json state = Json::Parse(answers.substr(answers.rfind('\n', answers.size() - 2) + 1));
        EXPECT_EQ(state["errors"].Dump(), "[]");
        return state;
    }
    fs::path Path(std::string_view name) const { return scratch.Path() / name; }
    Json Record(std::string_view name) const { return Json::Parse(Files::Read(Path(name)).value()); }
    // The saved characters and their index, each file by name.
    std::map<std::string, std::string> Saves() const {
        std::map<std::string, std::string> files;
        for (const fs::path& file : fs::directory_iterator(Path("data/save"))) {
            files[file.filename()] = Files::Read(file).value();
        }
        return files;
    }
    std::vector<fs::path> FilesIn(std::string_view folder, std::string_view extension) const {
        // The folder is listed in no particular order, so callers take a single file from it only
        // when they expect just one.
        std::vector<fs::path> files(fs::directory_iterator(Path(folder)), {});
        std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
        return files;
    }

    ScratchFolder scratch;
};

// Equal but for the little that springs and rounding move numbers by.
void ExpectAlike(const Json& a, const Json& b, const std::string& where) {
    if (a.IsNumber() && b.IsNumber()) {
        EXPECT_NEAR(a.Double(), b.Double(), 0.02) << where;
    } else if (a.IsObject()) {
        // Goes by the keys of a, so a member found in b alone is not compared.
        for (const auto& [key, value] : a.Members()) {
            ExpectAlike(value, b[key], where + "/" + key);
        }
    } else if (a.IsArray() && a.Size() == b.Size()) {
        // Loading gives the pair of vertices at a strand's root the colour of the next pair.
        const size_t first = where.ends_with("hairColor/meshColors") ? 2 : 0;
        // Stops once the test has failed, so one difference in a long list does not bring a report
        // for every entry after it.
        for (size_t i = first; i < a.Size() && !testing::Test::HasFailure(); ++i) {
            ExpectAlike(a[i], b[i], fmt::format("{}/{}", where, i));
        }
    } else {
        // Arrays of different sizes and values of different kinds also end up here, and their
        // unequal text fails the test.
        EXPECT_EQ(a.Dump(), b.Dump()) << where;
    }
}

}  // namespace

TEST_F(MainRoadTest, AStyledCharacterIsPhotographedKeptOverARestartAndDeleted) {
    // The record is written before leaving, so it holds the character as styled in the chair, to
    // be set against the one loaded by the next run.
    Play(std::string(kVisit) + "record styled.json; leave; tap save; wait 4");
    const std::vector<fs::path> photos = FilesIn("data/pictures/Vosk Snipvale", ".png");
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(Image::Decode(Files::Read(photos[0]).value()).value().width, 1024);
    ASSERT_EQ(FilesIn("data/save", ".sv7").size(), 1u);

    Play("menu; tap tabs; wait 2; enter 0; record loaded.json");
    ExpectAlike(Record("styled.json"), Record("loaded.json"), "record");

    const Json state = Play("menu; tap tabs; wait 2; stroke 4 delete0; wait 3");
    EXPECT_FALSE(state["places"].Has("polaroid0"));
    // The second run ended in the chair, and its character waits beside the book.
    EXPECT_EQ(FilesIn("data/save", ".sv7"), std::vector{Path("data/save/temp.sv7")});
}

TEST_F(MainRoadTest, TheSameSeedAndScriptGiveTheSameRecord) {
    for (const char* file : {"first.json", "second.json"}) {
        // Both runs must start from an empty folder, or the second would find what the first one
        // left.
        fs::remove_all(Path("data"));
        Play(fmt::format(
            "seat 1; tool Comb; stroke 1 0.2,0.55 0.5,0.3; tool Cut; stroke 0.5 0.9,0.5 0.6,0.5; record {}", file));
    }
    // Compared exactly, without the 0.02 that ExpectAlike allows.
    EXPECT_TRUE(Record("first.json") == Record("second.json"));
}

TEST_F(MainRoadTest, ClosingTheGameInTheSalonKeepsTheHaircutBesideTheBookAndTheBookAsItWas) {
    Play("enter 0; leave; tap save; wait 4");
    const std::map<std::string, std::string> book = Saves();
    // One saved character and the index.
    ASSERT_EQ(book.size(), 2u);
    // The file name without its extension is also the character's saveID in the index, as checked
    // below.
    const std::string kept = fs::path(FilesIn("data/save", ".sv7").at(0)).stem();

    // The script ends in the chair, and the game quits there.
    Play("enter 1; tool Cut; stroke 0.3 0.08,0.52 0.35,0.52; record cut.json");
    const std::map<std::string, std::string> closed = Saves();
    ASSERT_TRUE(closed.contains("temp.sv7"));
    const auto packed = SaveCompression::DecompressToMemory(Path("data/save/temp.sv7"));
    // The entry holds JSON in spite of its name.
    ExpectAlike(Record("cut.json"), Json::Parse(packed.at("characterdata.png")), "temp");
    // The kept character must be the same byte for byte, since the second visit was never saved to
    // the book.
    EXPECT_EQ(closed.at(kept + ".sv7"), book.at(kept + ".sv7"));
    const Json index = Json::Parse(closed.at("metadata.json"))["saveFileMetaDatas"];
    ASSERT_EQ(index.Size(), 2u);
    // The unfinished visit is listed ahead of the kept character.
    EXPECT_EQ(index[0]["saveID"].String(), "temp");
    EXPECT_EQ(index[1]["saveID"].String(), kept);

    // Closing it in the book writes nothing.
    EXPECT_TRUE(Play("menu")["places"].Has("save"));
    EXPECT_EQ(Saves(), closed);
}
