/*
 * Runs the save store on a real folder, which holds a .sv7 package for each character and
 * metadata.json, the index that says which characters exist and in what order. Many tests alter
 * these files behind the store's back and then build a new SaveSystem, because a new store reads
 * the index from disk. Loads are tried both at once and asynchronously; the latter move on with
 * Step, a frame at a time.
 */
#include "character/save/SaveSystem.h"

#include <sys/stat.h>

#include <regex>
#include <set>

#include "character/SampleRecord.h"
#include "character/save/SaveCompression.h"
#include "engine/base/Json.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using namespace std::string_literals;
using Ids = std::vector<std::string>;

namespace {

class SaveSystemTest : public EngineTest {
protected:
    // The cloth is named after the id, so ClothOf tells later which save a package came from. The
    // result is the id used, or an empty string if the save failed; an index of -1 puts the entry
    // last.
    std::string Save(const std::string& id, int index = -1, int background = 0) {
        SerializedSaveCharacter record = SampleRecord("cloth of " + id, background);
        return store.Save(record, id, index);
    }

    [[nodiscard]] std::set<std::string> FilesInStore() const {
        std::set<std::string> names;
        // Not recursive: a leftover folder counts as one name.
        for (const auto& entry : fs::directory_iterator(root)) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    // No bytes removes the file.
    void ChangePackedFile(const std::string& id, const std::string& file, std::optional<std::string> bytes) {
        const fs::path folder = scratch.Path() / "repack";
        // The folder stays between calls. That does no harm as long as the package is whole, since
        // unpacking replaces the files an earlier call has changed or removed.
        SaveCompression::DecompressToDirectory(root / (id + ".sv7"), folder);
        fs::remove(folder / file);
        if (bytes) Put(folder / file, *bytes);
        SaveCompression::CompressDirectory(folder, root / (id + ".sv7"));
    }

    static void Put(const fs::path& path, std::string_view bytes) { ASSERT_FALSE(Files::Write(path, bytes)); }

    // Must be declared before root, which is initialised from it.
    SaveSystem store;
    const fs::path root = store.GetSaveRoot();
};

TEST_F(SaveSystemTest, StoresAPackageAndAnIndexAndGivesTheCharacterBack) {
    // Logged when the fixture built its store on an empty folder; that alone must not write an
    // index.
    EXPECT_EQ(log.Count("Could not load metadatafile, creating new."), 1);
    EXPECT_TRUE(FilesInStore().empty());

    EXPECT_EQ(Save("temp", 0, 7), "temp");
    EXPECT_EQ(Files::Read(root / "metadata.json"), R"({"saveFileMetaDatas":[{"saveID":"temp","backgroundID":7}]})");

    // A new store knows nothing but the files, so this shows that the save reached the disk.
    const auto loaded = SaveSystem().Load("temp");
    ASSERT_EQ(ClothOf(loaded), "cloth of temp");
    EXPECT_EQ(loaded->name(), "temp");
    EXPECT_EQ(loaded->makeUp()->Pixels().pixels, SampleRecord("").makeUpTexture->Pixels().pixels);
    EXPECT_EQ(loaded->stubble()->Pixels().pixels, SampleRecord("").stubbleTexture->Pixels().pixels);
    EXPECT_EQ(FilesInStore(), (std::set<std::string>{"metadata.json", "temp.sv7"}));
}

TEST_F(SaveSystemTest, KeepsTheOrderOfTheBook) {
    Save("a");
    // Position 9 lies beyond the end of a book of one, so the entry goes last.
    Save("b", 9);
    Save("temp", 0);
    // Saving under a listed id moves its entry and adds no second one.
    Save("temp", 0);
    EXPECT_EQ(store.GetSaveIDs(), (Ids{"temp", "a", "b"}));
    // An index of -1 moves "a" from the middle to the end, giving temp, b, a. The copy then goes
    // in at 1, ahead of b.
    Save("a");
    EXPECT_TRUE(store.CopySavedCharacter("temp", "c", 1));
    EXPECT_EQ(SaveSystem().GetSaveIDs(), (Ids{"temp", "c", "b", "a"}));
    EXPECT_EQ(ClothOf(store.Load("c")), "cloth of temp");

    // An id of nothing but blanks is replaced by a new one in the form of a UUID.
    const std::string fresh = Save(" \t");
    EXPECT_TRUE(std::regex_match(fresh, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"))) << fresh;
    EXPECT_EQ(store.GetSaveIDs().back(), fresh);
}

// Each write of the index makes a new file, which is flushed and renamed over the old one, so its number changes.
TEST_F(SaveSystemTest, WritesTheIndexOnlyWhenItChanges) {
    const auto written = [this] {
        struct stat status {};
        stat((root / "metadata.json").c_str(), &status);
        return status.st_ino;
    };
    Save("temp", 0);
    Save("a");
    const auto first = written();
    // Both entries already stand where these saves put them, with the same backdrop, so the index
    // has nothing to write.
    Save("temp", 0);
    Save("a");
    EXPECT_EQ(written(), first);
    Save("temp", 0, 3);
    EXPECT_NE(written(), first);
    EXPECT_EQ(SaveSystem().GetMetaData().GetMetadata("temp")->backgroundID, 3);
}

// An entry of the index that names no backdrop has the first.
TEST_F(SaveSystemTest, AnIndexEntryWithoutABackdropHasTheFirst) {
    const SaveSystemMetaData index = SaveSystemMetaData::FromJson(
        Json::Parse(R"({"saveFileMetaDatas":[{"saveID":"a"},{"saveID":"b","backgroundID":2}]})"));
    ASSERT_EQ(index.saveFileMetaDatas.size(), 2u);
    EXPECT_EQ(index.GetMetadata("a")->backgroundID, 0);
    EXPECT_EQ(index.GetMetadata("b")->backgroundID, 2);
}

TEST_F(SaveSystemTest, IsFullAt101Entries) {
    SaveSystemMetaData index;
    for (int i = 0; i < 100; ++i) {
        // Entries without packages will do, as it is the index that is counted. A hundred leave
        // room for one more.
        index.AddToMetadata(std::to_string(i), 0, -1);
    }
    Put(root / "metadata.json", index.ToJson().Dump());
    store = SaveSystem();
    EXPECT_TRUE(store.CanSave());
    Save("last");
    EXPECT_FALSE(store.CanSave());
}

TEST_F(SaveSystemTest, AFailedSaveChangesNothing) {
    Save("a");
    SerializedSaveCharacter bare = SampleRecord("new");
    // A record without one of its pictures cannot be packed, so the save fails after the character
    // "a" already exists.
    bare.makeUpTexture = nullptr;
    EXPECT_EQ(store.Save(bare, "a", -1), "");
    EXPECT_EQ(log.Count("Error while saving chracter: "), 1);
    EXPECT_FALSE(store.CopySavedCharacter("a", "../b", -1));

    EXPECT_EQ(ClothOf(store.Load("a")), "cloth of a");
    // Neither a half-made package nor a working folder may stay behind.
    EXPECT_EQ(FilesInStore(), (std::set<std::string>{"metadata.json", "a.sv7"}));
}

TEST_F(SaveSystemTest, LoadsOnlyWhatIsListed) {
    Save("a");
    // A sound package that the index does not name must not be found, and "A" must not match "a".
    fs::copy(root / "a.sv7", root / "unlisted.sv7");
    for (const char* id : {"unlisted", "A", ""}) {
        EXPECT_EQ(store.Load(id), nullptr);
        EXPECT_EQ(store.LoadAsync(id).Result(), nullptr);
    }
    // An id that is not listed is an ordinary answer, not an error.
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SaveSystemTest, ADamagedPackageFailsBothKindsOfLoad) {
    // A missing picture is noticed when the parts are added up; bytes that are no picture and JSON
    // that breaks off fail while being decoded. Hence the two messages.
    const struct {
        std::string file;
        std::optional<std::string> bytes;
        std::string message;
    } cases[] = {
        {"makeup.png", {}, "characterOk: True makeUpOk: False stubbleOk: True"},
        {"stubble.png", "no picture", "Error while loading chracter: "},
        {"characterdata.png", "{\"characterId\":", "Error while loading chracter: "},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.file);
        // Writes a whole package again, which undoes the damage of the case before.
        Save("a");
        ChangePackedFile("a", damage.file, damage.bytes);

        const LogRecorder said;
        EXPECT_EQ(store.Load("a"), nullptr);
        const auto loading = store.LoadAsync("a");
        Step(10);
        EXPECT_EQ(loading.Result(), nullptr);
        // Once from each kind of load.
        EXPECT_EQ(said.Count(damage.message), 2);
        // This line comes from Load alone; the asynchronous load does not add it.
        EXPECT_EQ(said.Count("Character Data with a could not load."), 1);
        EXPECT_EQ(FilesInStore(), (std::set<std::string>{"metadata.json", "a.sv7"}));
    }
}

TEST_F(SaveSystemTest, LoadsInFlightShareOneDecodeAFrame) {
    Save("a");
    const std::array loads{store.LoadAsync("a"), store.LoadAsync("a")};
    // The bound makes a load that never ends fail the test instead of hanging it.
    int frames = 0;
    for (; frames < 20 && !(loads[0].Done() && loads[1].Done()); ++frames) {
        Step();
    }
    // Three decodes each, one to a frame, and a frame for the last picture to come back from the worker.
    EXPECT_EQ(frames, 7);
    for (const auto& load : loads) {
        ASSERT_EQ(ClothOf(load.Result()), "cloth of a");
        EXPECT_EQ(load.Result()->stubble()->Width(), 8);
    }
    // The pictures are decoded on the worker, but made into textures here.
    EXPECT_EQ(log.errors, Ids{});
}

// The free frames are the process's: a second store's load waits for them too.
TEST_F(SaveSystemTest, TwoStoresShareTheFreeFrames) {
    Save("a");
    // Built after the save, so that it finds "a" in the index.
    SaveSystem other;
    const std::array loads{store.LoadAsync("a"), other.LoadAsync("a")};
    int frames = 0;
    for (; frames < 20 && !(loads[0].Done() && loads[1].Done()); ++frames) {
        Step();
    }
    // The same 7 as for two loads in one store. If each store had frames of its own, three decodes
    // and the frame for the last picture would be over after 4.
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(ClothOf(loads[1].Result()), "cloth of a");
}

TEST_F(SaveSystemTest, HostileIdsInTheIndexTouchNoFile) {
    Save("first");
    Save("last");
    // The last id would name the real package of "first" if it were cut at its NUL.
    const Ids hostile{".", "..", "../outside", "..\\outside", "first\0"s};
    SaveSystemMetaData index = store.GetMetaData();
    for (const std::string& id : hostile) {
        // Position 1 puts these ids between "first" and "last", so deleting everything has to get
        // past them to reach "last".
        index.AddToMetadata(id, 0, 1);
    }
    Put(root / "metadata.json", index.ToJson().Dump());
    // A sound package outside the folder, so that a load or deletion that followed "../outside"
    // would have something to find.
    fs::copy(root / "first.sv7", root / "../outside.sv7");
    store = SaveSystem();

    const auto before = FilesInStore();
    for (const std::string& id : hostile) {
        EXPECT_EQ(Save(id), "") << id;
        EXPECT_EQ(store.Load(id), nullptr) << id;
        EXPECT_FALSE(store.DeleteSavedCharacter(id)) << id;
    }
    EXPECT_EQ(FilesInStore(), before);

    // False because some entries could not be deleted, yet the two real packages are gone all the
    // same.
    EXPECT_FALSE(store.DeleteSavedCharacters());
    EXPECT_EQ(FilesInStore(), std::set<std::string>{"metadata.json"});
    EXPECT_TRUE(fs::exists(root / "../outside.sv7"));
}

TEST_F(SaveSystemTest, DeletesAnEntryWhosePackageHasGone) {
    Save("a");
    Save("b");
    fs::remove(root / "a.sv7");
    const LogRecorder said;
    EXPECT_EQ(store.Load("a"), nullptr);
    ASSERT_EQ(said.errors.size(), 2u);
    EXPECT_TRUE(said.errors[0].starts_with("Error while loading chracter: ")) << said.errors[0];
    EXPECT_EQ(said.errors[1], "Character Data with a could not load.");
    // True for an entry without a package, and for an id that was not listed at all: what counts
    // is that the character is gone afterwards.
    EXPECT_TRUE(store.DeleteSavedCharacter("a"));
    EXPECT_TRUE(store.DeleteSavedCharacter("unlisted"));
    EXPECT_EQ(SaveSystem().GetSaveIDs(), Ids{"b"});
}

TEST_F(SaveSystemTest, RebuildsAnUnreadableIndexInTheOrderOfSaving) {
    // Enough packages that neither their names nor the order the folder lists them in could give their age by chance.
    auto written = fs::file_time_type::clock::now();
    for (const std::string id : {"z", "a", "temp", "m", "b", "y", "c", "x"}) {
        Save(id);
        // Saves in quick succession may get the same file time, so each is set a second after the
        // last.
        fs::last_write_time(root / (id + ".sv7"), written += std::chrono::seconds(1));
    }
    for (const char* text : {"", "{\"saveFileMetaDatas\":[{\"sa", "[]", "{}", "{\"saveFileMetaDatas\":[3]}"}) {
        // In turn: nothing, JSON that breaks off, a wrong outermost type, a missing list, and an
        // entry that is no object. "temp" comes first although it was saved third.
        Put(root / "metadata.json", text);
        EXPECT_EQ(SaveSystem().GetSaveIDs(), (Ids{"temp", "z", "a", "m", "b", "y", "c", "x"})) << text;
    }
}

TEST_F(SaveSystemTest, ClearsOldLeftoversOnly) {
    Save("a");
    Put(root / "old.unpacked/makeup.png", "x");
    Put(root / "old.part", "x");
    // Ages the index and the package too, so that age alone is not enough to be cleared away. For
    // a folder, its own time is set, not that of the files in it.
    for (const std::string& name : FilesInStore()) {
        fs::last_write_time(root / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // Made after the others were aged: a fresh working folder may belong to a save still under
    // way.
    Put(root / "busy.unpacked/makeup.png", "x");
    store = SaveSystem();
    EXPECT_EQ(FilesInStore(), (std::set<std::string>{"metadata.json", "a.sv7", "busy.unpacked"}));
}

TEST_F(SaveSystemTest, StoresPicturesInEitherFormat) {
    Texture picture(Image(3, 2, {9, 9, 9}));
    const fs::path jpeg = store.SaveImage(picture, ImageFormat::JPEG);
    const fs::path png = store.SaveImage(picture, ImageFormat::PNG);
    // Pictures go to a folder beside the store, where they cannot be mistaken for packages.
    EXPECT_EQ(jpeg.parent_path(), root.parent_path() / "images");
    EXPECT_EQ(jpeg.extension(), ".jpeg");
    // JPEG files begin with FF D8 and PNG files with 89 and "PNG", so the bytes are checked as
    // well as the extension.
    EXPECT_TRUE(Files::Read(jpeg)->starts_with("\xFF\xD8"));
    EXPECT_TRUE(Files::Read(png)->starts_with("\x89PNG"));
}

}  // namespace
