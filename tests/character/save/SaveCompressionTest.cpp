/*
 * Checks the package format from both ends: a gzip stream of records, each made of a name length,
 * a UTF-16 name, a payload size and the payload. Some tests pack a folder and unpack it again, to
 * disk and to memory. Others build the records by hand with Int32, Name16 and Record, which allows
 * streams that packing a folder would not produce. The unpacking to disk and the one to memory are
 * mostly given the same input, as they must accept and refuse the same packages.
 */
#include "character/save/SaveCompression.h"

#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// The lowest byte comes first: 300 is 0x12C and gives 2C 01 00 00, and -1 gives four bytes of FF.
std::string Int32(int value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

// Good for ASCII alone, where each letter is one code unit with a high byte of zero. The length
// counts code units, not bytes: "a" gives 1 and then two bytes.
std::string Name16(std::string_view ascii) {
    std::string bytes = Int32(int(ascii.size()));
    for (const char letter : ascii) {
        bytes += {letter, '\0'};
    }
    return bytes;
}

std::string Record(std::string_view name, const std::string& payload) {
    return Name16(name) + Int32(int(payload.size())) + payload;
}

class SaveCompressionTest : public testing::Test {
protected:
    // An ASSERT returns from the function it stands in, so this one must return void, and a
    // failure here does not end the calling test.
    static void Put(const fs::path& path, std::string_view bytes) { ASSERT_FALSE(Files::Write(path, bytes)); }

    // Must stay ahead of the paths, which are built from it: members are initialised in the order
    // of their declaration.
    ScratchFolder scratch;
    const fs::path in = scratch.Path() / "in";
    const fs::path out = scratch.Path() / "out";
    const fs::path package = scratch.Path() / "package";
};

TEST_F(SaveCompressionTest, PacksLengthNameSizeAndPayload) {
    // The name has 10 code units (0A) and the payload 300 bytes (2C 01). The s suffix keeps the
    // zeros, at the first of which a plain literal would end.
    const std::string record = "\x0A\0\0\0m\0a\0k\0e\0u\0p\0.\0p\0n\0g\0\x2C\x01\0\0"s + std::string(300, 'x');
    Put(in / "makeup.png", std::string(300, 'x'));
    SaveCompression::CompressDirectory(in, package);
    EXPECT_EQ(Codec::Gunzip(*Files::Read(package), 1000), record);

    // CompressFile appends a bare record, not yet gzipped, and leaves what the stream already
    // holds.
    std::string stream = "earlier records";
    SaveCompression::CompressFile(in, "makeup.png", stream);
    EXPECT_EQ(stream, "earlier records" + record);
    EXPECT_THROW(SaveCompression::CompressFile(in, "stubble.png", stream), SaveError);
}

// A name is packed in UTF-16: up to U+FFFF in one code unit, from U+10000 on as a surrogate pair.
TEST_F(SaveCompressionTest, PacksANameInUtf16UnitsAndPairs) {
    // A pair carries the code point less 0x10000, ten bits to each half. U+10000 leaves 0 and
    // gives D800 DC00; U+10FFFF leaves 0xFFFFF and gives DBFF DFFF. The length is then 2, though
    // it is one character.
    for (const auto& [name, units] :
         std::vector<std::pair<std::string, std::string>>{{"\uFFFF", "\x01\0\0\0\xFF\xFF"s},
                                                          {"\U00010000", "\x02\0\0\0\x00\xD8\x00\xDC"s},
                                                          {"\U0010FFFF", "\x02\0\0\0\xFF\xDB\xFF\xDF"s}}) {
        // Without this the package would also hold the file of the turn before.
        fs::remove_all(in);
        Put(in / name, "");
        SaveCompression::CompressDirectory(in, package);
        EXPECT_EQ(Codec::Gunzip(*Files::Read(package), 1000), units + "\0\0\0\0"s) << units.size();
    }
}

TEST_F(SaveCompressionTest, RestoresSubFoldersAndWideNamesAndLeavesOtherFiles) {
    const std::map<std::string, std::string> files{{"a/b/deep", "\0\1\2"s}, {"hår 💇", "wide"}, {"empty", ""}};
    for (const auto& [name, bytes] : files) {
        Put(in / name, bytes);
    }
    // An empty payload must still replace the file, not leave the old bytes in place.
    Put(out / "empty", "to be replaced");
    Put(out / "other", "to be kept");

    // The added "" gives the folder a trailing separator, which must not change the names packed
    // relative to it.
    SaveCompression::CompressDirectory(in / "", package);
    SaveCompression::DecompressToDirectory(package, out);
    const std::map<fs::path, std::string> inMemory = SaveCompression::DecompressToMemory(package);
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(Files::Read(out / name), bytes) << name;
        EXPECT_EQ(inMemory.at(fs::path(name)), bytes) << name;
    }
    EXPECT_EQ(inMemory.size(), files.size());
    EXPECT_EQ(Files::Read(out / "other"), "to be kept");
}

TEST_F(SaveCompressionTest, InMemoryTheLastOfTwoFilesOfOneNameHolds) {
    // The second name comes down to "a" once its detour is resolved, so both records fall on one
    // key.
    Put(package, Codec::Gzip(Record("a", "first") + Record("b/../a", "last")));
    EXPECT_EQ(SaveCompression::DecompressToMemory(package), (std::map<fs::path, std::string>{{"a", "last"}}));
}

TEST_F(SaveCompressionTest, AnEmptyFolderUnpacksToNothing) {
    fs::create_directory(in);
    SaveCompression::CompressDirectory(in, package);
    SaveCompression::DecompressToDirectory(package, out);
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(SaveCompressionTest, FewerBytesThanANameLengthAfterTheLastRecordEndTheRecords) {
    const std::map<fs::path, std::string> one{{"a", "data"}};
    // One, two and three stray bytes: each is short of the four that a name length takes.
    for (const std::string& stray : {"\0"s, "\x7f\xff"s, "abc"s}) {
        // The second half of the turn before has written a file here.
        fs::remove_all(out);
        Put(package, Codec::Gzip(stray));
        SaveCompression::DecompressToDirectory(package, out);
        EXPECT_FALSE(fs::exists(out)) << stray.size();
        EXPECT_TRUE(SaveCompression::DecompressToMemory(package).empty()) << stray.size();

        Put(package, Codec::Gzip(Record("a", "data") + stray));
        SaveCompression::DecompressToDirectory(package, out);
        EXPECT_EQ(Files::Read(out / "a"), "data") << stray.size();
        EXPECT_EQ(SaveCompression::DecompressToMemory(package), one) << stray.size();
    }
    // Four bytes begin a record, so one that is cut short after them is still refused.
    Put(package, Codec::Gzip(Record("a", "data") + Name16("b") + Int32(4) + "da"));
    // The record of "b" announces 4 bytes and brings 2.
    EXPECT_THROW(SaveCompression::DecompressToDirectory(package, out), SaveError);
    EXPECT_THROW(SaveCompression::DecompressToMemory(package), SaveError);
}

TEST_F(SaveCompressionTest, RefusesHostileRecordsAndWritesNothing) {
    // Names are judged after resolving "..", so "a/.." is the folder itself, and a backslash
    // counts as a separator. Lengths are held against what is left of the stream: INT32_MAX with 4
    // bytes behind it is refused. The surrogate literal is split because "\xD8a" would be read as
    // one escape.
    const std::map<std::string, std::string> cases{
        {"empty name", Record("", "x")},
        {"the folder itself", Record("a/..", "x")},
        {"absolute name", Record((scratch.Path() / "escaped").string(), "x")},
        {"parent", Record("../escaped", "x")},
        {"parent by a detour", Record("a/../../escaped", "x")},
        {"parent with backslashes", Record("..\\escaped", "x")},
        {"NUL", Record("a\0b"s, "x")},
        {"half a surrogate pair", Int32(2) +
                                      "\0\xD8"
                                      "a\0"s +
                                      Int32(0)},
        {"negative name length", Int32(-1) + Int32(0)},
        {"name cut short", Int32(5) + "a\0"s},
        {"size cut short", Name16("a") + "\1"},
        {"negative size", Name16("a") + Int32(-4) + "data"},
        {"oversized", Name16("a") + Int32(INT32_MAX) + "data"},
    };
    for (const auto& [what, records] : cases) {
        Put(package, Codec::Gzip(records));
        EXPECT_THROW(SaveCompression::DecompressToDirectory(package, out), SaveError) << what;
        EXPECT_THROW(SaveCompression::DecompressToMemory(package), SaveError) << what;
        // The package is the one entry left, so not even the output folder may be made before a
        // record is refused.
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), {}), 1) << what;
    }
}

TEST_F(SaveCompressionTest, RefusesAStreamThatIsCutShort) {
    const std::string whole = Codec::Gzip(Record("a", "data"));
    // Starts at an empty file and ends one byte short. The last cuts fall in gzip's closing
    // checksum and length, where the payload is already complete but must still be refused.
    for (size_t size = 0; size < whole.size(); ++size) {
        Put(package, whole.substr(0, size));
        EXPECT_THROW(SaveCompression::DecompressToDirectory(package, out), SaveError) << size;
        EXPECT_THROW(SaveCompression::DecompressToMemory(package), SaveError) << size;
    }
}

// A name's length is a 32-bit count, and a package may name a file as deep in its folder as the disk allows.
TEST_F(SaveCompressionTest, ANameOfMoreThanAThousandCodeUnitsComesBack) {
    fs::path deep;
    for (int level = 0; level < 5; ++level) {
        deep /= std::string(220, char('a' + level));
    }
    deep /= "makeup.png";
    Put(in / deep, "face");
    SaveCompression::CompressDirectory(in, package);
    // Five folders of 220 letters, five separators and the 10 letters of the file name make 1115.
    EXPECT_EQ(Codec::Gunzip(*Files::Read(package), 10000)->substr(0, 4), Int32(1115));

    SaveCompression::DecompressToDirectory(package, out);
    EXPECT_EQ(Files::Read(out / deep), "face");
    EXPECT_EQ(SaveCompression::DecompressToMemory(package).at(deep), "face");
}

}  // namespace
