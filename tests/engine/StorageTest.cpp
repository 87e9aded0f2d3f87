/*
 * Checks what is written, packed or loaded by taking it through a full round trip and then feeding
 * in damaged, oversized or missing input. Codec, JSON and image cases work in memory and need no
 * app, while settings and assets use the engine fixture, whose steps let saving and loading take
 * place and whose log shows what was reported.
 */
#include <random>

#include "engine/assets/AssetRef.h"
#include "engine/base/Codec.h"
#include "engine/base/Json.h"
#include "engine/base/Settings.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using Storage = EngineTest;

TEST(Json, KeepsOrderWritesShortFloatsAndCopiesAreIndependent) {
    Json json = Json::Object({{"z", 0.1f}, {"a", Json::Array({1, "two"})}});
    const Json before = json;
    Json member = json["a"];
    // The member is a copy as well, so the push changes neither document.
    member.Push(true);
    // Setting an existing key keeps its place in front.
    json.Set("z", nullptr);
    EXPECT_EQ(before.Dump(), R"({"z":0.1,"a":[1,"two"]})");
    EXPECT_EQ(json.Dump(), R"({"z":null,"a":[1,"two"]})");
    EXPECT_EQ(member.Size(), 3u);
}

TEST(Json, ErrorsSayWhereAndHostileTextIsRefused) {
    try {
        static_cast<void>(Json::Parse(R"({"hat": {"size": [1]}})", "items")["hat"]["size"][1].Float());
        FAIL();
    } catch (const JsonError& error) {
        // The message names the source given to Parse and the full path to the missing value.
        EXPECT_STREQ(error.what(), "items: /hat/size/1 is missing");
    }
    // Nesting this deep could exhaust the stack of a recursive parser, so it is refused.
    EXPECT_FALSE(Json::TryParse(std::string(100000, '[') + std::string(100000, ']')));
    EXPECT_FALSE(Json::TryParse("1e999"));
    // The number itself is valid JSON but does not fit an int; 1e999 above does not even fit a
    // double.
    EXPECT_THROW(static_cast<void>(Json::Parse("1e30").Int()), JsonError);
}

TEST(Codec, GzipRoundTripsAndRefusesDamageAndBombs) {
    const std::string text(200000, 'x');
    const std::string packed = Codec::Gzip(text);
    EXPECT_EQ(Codec::Gunzip(packed, text.size()), text);
    // The limit is one byte short of the real size, and the whole text is refused instead of being
    // cut.
    EXPECT_FALSE(Codec::Gunzip(packed, text.size() - 1));
    // Three bytes are missing from the trailer that holds the checksum and length, so the data
    // itself is intact but cannot be confirmed.
    EXPECT_FALSE(Codec::Gunzip(packed.substr(0, packed.size() - 3), text.size()));
    // The header's extra flags are 4 at the fastest level, 2 at the best and 0 at the compressor's default.
    EXPECT_EQ(int(packed.at(8)), 0);
}

// Packed bytes, such as a PNG's, go into the stream as they are, between pieces that are packed, in blocks of
// every size that deflate makes.
TEST(Codec, GzipStoresWhatIsPackedAlreadyAndPacksTheRest) {
    std::mt19937 random(7);
    std::string noise(300000, '\0');
    std::ranges::generate(noise, [&] { return char(random()); });
    const std::string text(100000, 'x');
    // Not marked as packed, yet random bytes do not shrink. At 70000 it is also longer than the
    // 65535 bytes that one stored block can hold.
    const std::string someNoise = noise.substr(0, 70000);
    // The flag marks bytes to be stored as they are. Empty pieces of both kinds and a stored piece
    // at the very end cover the joins between blocks.
    const Codec::GzipPiece pieces[] = {{text},      {noise, true}, {"", true}, {text, true},
                                       {"", false}, {someNoise},   {text},     {"end", true}};
    std::string whole;
    for (const Codec::GzipPiece& piece : pieces) {
        whole += piece.bytes;
    }
    const std::string packed = Codec::Gzip(pieces);
    // Compared inside EXPECT_TRUE so that a failure does not print hundreds of thousands of bytes.
    EXPECT_TRUE(Codec::Gunzip(packed, whole.size()) == whole);
    // The stored text shows in the size; the packed text almost not.
    EXPECT_GT(packed.size(), noise.size() + someNoise.size() + text.size());
    // Stored bytes come to 470000; the 2000 on top leave room for block headers and the two packed
    // runs of x.
    EXPECT_LT(packed.size(), noise.size() + someNoise.size() + text.size() + 2000);
}

TEST(Codec, HashesAndText) {
    EXPECT_EQ(Codec::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Codec::DecodeUtf8("aß€😀"), U"aß€😀");
    EXPECT_EQ(Codec::EncodeUtf8(U"aß€😀"), "aß€😀");
    // The overlong form of zero becomes one replacement character, and so does the sequence cut
    // off at the end.
    EXPECT_EQ(Codec::DecodeUtf8("\xc0\x80z\xe2\x82"), U"\ufffdz\ufffd");
}

TEST(Image, SurvivesBothFormatsTheRightWayUp) {
    Image image(16, 16, kBlack);
    // The first eight rows are white and partly transparent, the rest black, so a flipped image
    // would show.
    std::fill_n(image.pixels.begin(), 16 * 8, Color32(255, 255, 255, 200));
    const std::string png = image.EncodePng();
    EXPECT_EQ(Image::Decode(png)->pixels, image.pixels);
    // JPEG is lossy and has no alpha, so one pixel well inside the white half is compared loosely.
    EXPECT_GT(Image::Decode(image.EncodeJpeg())->At(8, 2).r, 240);
    EXPECT_FALSE(Image::Decode(png.substr(0, png.size() / 2)));
}

TEST_F(Storage, SettingsLastAndOnlyTheirOwnerCanReadThem) {
    const fs::path file = scratch.Path() / "settings.json";
    Settings::SetInt("launches", 3);
    Step();
    // Opening the file again makes the values come from disk.
    Settings::Open(file);
    EXPECT_EQ(Settings::GetInt("launches"), 3);
    // A value of another type gives the fallback instead of being converted.
    EXPECT_EQ(Settings::GetString("launches", "none"), "none");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The closing brace is missing. A file that cannot be parsed gives empty settings and one
    // warning, not an exception.
    ASSERT_FALSE(Files::WriteAtomically(file, "{\"launches\": 3"));
    Settings::Open(file);
    EXPECT_FALSE(Settings::Has("launches"));
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(Storage, AnUnwritableFolderIsReportedOnce) {
    ASSERT_FALSE(Files::WriteAtomically(scratch.Path() / "file", ""));
    // The parent is a regular file, so saving fails whatever rights the user running the test has.
    Settings::Open(scratch.Path() / "file" / "settings.json");
    for (int i = 0; i < 3; ++i) {
        Settings::SetInt("count", i);
        Step();
    }
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(Storage, HandlesShareAnAssetAndMayBeReleasedWhileLoading) {
    int made = 0;
    const AssetRef<int> asset("number", [&] { return std::make_shared<int>(++made); });
    AssetHandle<int> first = asset.LoadAsync(), second = asset.LoadAsync(), dropped = asset.LoadAsync();
    // A copy of the handle still tells that loading succeeded, but releasing the original takes
    // the asset away from it too.
    const AssetHandle<int> watcher = dropped;
    dropped.Release();
    Step();
    EXPECT_TRUE(watcher.Loaded().Succeeded());
    EXPECT_FALSE(watcher.Get());
    EXPECT_EQ(first.Get(), second.Get());

    first.Release();
    second.Release();
    // With every handle released the asset was let go, so it is made a second time. The value 2
    // also shows that the three loads before shared one making.
    EXPECT_EQ(*asset.Load(), 2);
}

TEST_F(Storage, AMissingAssetIsNamed) {
    const AssetHandle<Sprite> handle = AssetRef<Sprite>::Named("art/nothing").LoadAsync();
    Step();
    EXPECT_FALSE(handle.Get());
    EXPECT_EQ(log.Count("The asset art/nothing is missing"), 1);
}
