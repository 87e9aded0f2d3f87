/*
 * Pins the text form of a character record and the way a look picks among its parts. The record
 * tests send text through RecordJson::Read and Write and compare whole strings or single members,
 * so a change in member order, number format or defaults shows here. The variation tests give a
 * look two options of a kind and compare the shared pointers that come back by address, not by
 * content.
 */
#include <gtest/gtest.h>
#include <set>

#include "character/SampleRecord.h"
#include "character/record/CharacterDataVariation.h"
#include "character/record/RecordJson.h"
#include "character/record/SerializedSaveCharacter.h"
#include "engine/base/Json.h"
#include "engine/gfx/Texture.h"
#include "support/EngineTest.h"

namespace {

// Every member, each with a value of its own.
constexpr std::string_view kFullRecord =
    R"({"characterId":3,"mood":{"moodType":2},"hair":{"hairs":[{"pointPositions":[{"x":0.1,"y":-0.33333334}],)"
    R"("hairColor":{"rootToTipGradient":{"colorKeys":[{"color":{"r":0.1,"g":0.2,"b":0.3,"a":0.4},"time":0.5}],)"
    R"("alphaKeys":[{"alpha":0.6,"time":0.7}]},)"
    R"("serializedRootToTipColorKeys":[{"color":{"r":0.5,"g":0.6,"b":0.7,"a":0.8},"time":0.9}],)"
    R"("rootColor":"#01020304","activeRootColor":"#fffefdfc","meshColors":["#0a0b0c0d"]},)"
    R"("length":1.5,"hairTypeFactor":0.25,"hairType":4,"prevHairType":1,"wetFactor":0.4,"shaveFactor":0.75,)"
    R"("isShaved":true,"isInvisible":false,"isShavedWithRazor":true}],)"
    R"("origEyebrowColor":{"colorKeys":[],"alphaKeys":[]}},"skin":{"skinColorMapIndex":5},)"
    R"("eyes":{"eyeIrisColorType":6,)"
    R"("serielizedUpperLeftEyelash":{"eyelashSetType":1,"meshColors":["#000000ff"],)"
    R"("serielizedEyelashJoints":[{"scale":0.5}]},)"
    R"("serielizedUpperRightEyelash":{"eyelashSetType":2,"meshColors":[],"serielizedEyelashJoints":[]},)"
    R"("serielizedLowerLeftEyelash":{"eyelashSetType":3,"meshColors":[],"serielizedEyelashJoints":[]},)"
    R"("serielizedLowerRightEyelash":{"eyelashSetType":0,"meshColors":[],"serielizedEyelashJoints":[]}},)"
    R"("teeth":{"teeth":5},"accessories":{"accessories":[{"accessoryName":"crown","hairObjectToFollowID":-1,)"
    R"("transformToFollowID":2,"positionOffset":{"x":0.1,"y":0.2,"z":0.3},"pointIndex":9,"angle":12.5,"scale":1.25}]},)"
    R"("cloth":{"clothName":"cape"},"photoBackground":{"photoBackground":7},"voice":{"voiceType":1}})";

// The strings are compared whole, so the text above must stay exactly as Write prints it: the same
// member order, no spaces, and floats as short as 0.1.
TEST(RecordJson, ReadsAndWritesEveryMemberInOrder) {
    const auto parts = RecordJson::Read(kFullRecord);
    EXPECT_EQ(RecordJson::Write(parts), kFullRecord);

    const SerializedHairStrand& strand = parts.hair->hairs.at(0);
    // The text says -0.33333334, which reads as the same float as -1/3, so an exact comparison
    // holds.
    EXPECT_EQ(strand.pointPositions.at(0), Vec2(0.1f, -1.0f / 3.0f));
    // Two hex digits make a channel, in the order red, green, blue, alpha: #01020304 gives 1, 2,
    // 3, 4.
    EXPECT_EQ(strand.hairColor.rootColor, Color32(1, 2, 3, 4));
    // The record holds the enumerator's number, here 4, so renumbering HairTypeEnum would change
    // the hair in stored characters.
    EXPECT_EQ(strand.hairType, HairTypeEnum::Braid);
}

TEST(RecordJson, ToleratesWhatIsMissingUnknownOrRenamed) {
    // The text has an unknown member, the teeth under another key than Write uses, and a cloth
    // without its name.
    const auto parts = RecordJson::Read(R"({"future":[1],"teeth":{"teethIndex":3},"cloth":{}})");
    EXPECT_EQ(parts.teeth->teeth, CharacterTeeth::TeethType::FrontChipped);
    EXPECT_EQ(parts.mood, nullptr);

    // Read leaves an absent part null, yet Write still prints it, as an object with its defaults.
    const Json written = Json::Parse(RecordJson::Write(parts));
    EXPECT_EQ(written["mood"].Dump(), R"({"moodType":0})");
    EXPECT_EQ(written["accessories"].Dump(), R"({"accessories":[]})");
    EXPECT_EQ(written["cloth"].Dump(), R"({"clothName":""})");
}

TEST(RecordJson, RefusesValuesOfTheWrongKind) {
    // An empty text is no JSON, while an array and null are JSON but no record. The length 1e39
    // fits a double but not a float, whose largest value is about 3.4e38.
    for (const char* text : {"", "[]", "null", R"({"hair":3})", R"({"hair":{"hairs":{}}})", R"({"characterId":"A"})",
                             R"({"hair":{"hairs":[{"length":1e39}]}})"}) {
        EXPECT_THROW(RecordJson::Read(text), JsonError) << text;
    }
}

// JSON cannot hold them: they would be written as null and read back as their defaults without a word.
TEST(RecordJson, ReportsNumbersThatAreNotFiniteAndSavesTheRestOfTheCharacter) {
    auto parts = RecordJson::Read(kFullRecord);
    SerializedAccessory& crown = parts.accessories->accessories.at(0);
    crown.angle = std::numeric_limits<float>::quiet_NaN();
    crown.positionOffset.y = -std::numeric_limits<float>::infinity();

    const LogRecorder log;
    const auto read = RecordJson::Read(RecordJson::Write(parts));
    // Exactly two errors, one for each number spoilt above: the healthy numbers must not be
    // reported.
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.Count("angle is nan"), 1);
    EXPECT_EQ(log.Count("y is -inf"), 1);

    const SerializedAccessory& readCrown = read.accessories->accessories.at(0);
    EXPECT_EQ(readCrown.angle, 0.0f);
    // Just y falls back to its default of 0, while its neighbours keep their values.
    EXPECT_EQ(readCrown.positionOffset, Vec3(0.1f, 0.0f, 0.3f));
    EXPECT_EQ(readCrown.scale, 1.25f);
    // The cloth comes after the accessories in the text, so a write that gave up at the bad
    // numbers would lose it.
    EXPECT_EQ(read.cloth->clothName, "cape");
}

TEST(CharacterDataVariation, ChoosesItsClothOnceAndItsEyesEveryTime) {
    CharacterDataVariation look("look");
    for (int i = 0; i < 2; ++i) {
        look.parts.cloth.emplace_back().cloth = std::make_shared<SerializedCharacterCloth>();
        look.parts.eyeses.emplace_back().eyeLashes = std::make_shared<SerializedCharacterEyeLashes>();
    }
    // Pointers to void let both sets have one type, and they are told apart by address.
    std::set<std::shared_ptr<void>> cloths, eyes;
    for (int i = 0; i < 50; ++i) {
        cloths.insert(look.cloth());
        eyes.insert(look.eyes());
        look.Unload();
    }
    EXPECT_EQ(cloths.size(), 1u);
    // If both eyes are equally likely, 50 rounds miss one of them with a chance of 2 in 2^50.
    EXPECT_EQ(eyes.size(), 2u);
    EXPECT_EQ(look.accessories(), nullptr);
}

// A copy shares, without copying them, the parts that the look chooses as it is taken.
TEST(CharacterDataVariation, ACopyKeepsTheChoicesMadeAsItWasTaken) {
    CharacterDataVariation look("look");
    look.parts.characterId = CharacterId::Character_C;
    for (int i = 0; i < 2; ++i) {
        look.parts.cloth.emplace_back().cloth = std::make_shared<SerializedCharacterCloth>();
        look.parts.eyeses.emplace_back().eyeLashes = std::make_shared<SerializedCharacterEyeLashes>();
        // Both textures have the same pixels, so nothing but the address can tell which was
        // chosen.
        look.parts.makeUps.emplace_back().makeUpTexture = std::make_shared<Texture>(Image(2, 2, {1, 2, 3, 4}));
    }
    const SerializedSaveCharacter copy(look);
    EXPECT_EQ(copy.name(), "look");
    EXPECT_EQ(copy.characterId(), CharacterId::Character_C);
    // The cloth can be compared with a second call because the look keeps its first choice. The
    // eyes may differ at the next call, so they are looked up among the options below.
    EXPECT_EQ(copy.parts.cloth, look.cloth());
    EXPECT_EQ(copy.parts.accessories, nullptr);
    // Counts the options whose member is the very pointer chosen. A deep copy or a null would
    // count 0, as each option here holds an object of its own.
    const auto isOneOf = [](const auto& chosen, const auto& options, auto member) {
        return std::ranges::count(options, chosen, member) == 1;
    };
    EXPECT_TRUE(isOneOf(copy.parts.eyes, look.parts.eyeses, &SerializedCharacterEyelashesWrapper::eyeLashes));
    EXPECT_TRUE(isOneOf(copy.makeUpTexture, look.parts.makeUps, &SerializedCharacterMakeUpWrapper::makeUpTexture));
}

}  // namespace
