/*
 * Reads the pre-made looks from a folder of JSON files and lists them in book order. Listing takes
 * only the id, page and model from each file; the full variation is put together by a stored
 * function when its reference is loaded. That function goes through the look part by part, and
 * some parts draw on further files, such as the skin list, the face of the model and the hair
 * style.
 */
#include "scenes/character/PreMadeCharacters.h"

#include "character/record/CharacterDataVariation.h"
#include "character/record/RecordJson.h"
#include "character/record/SerializedCharacterAccessories.h"
#include "character/record/SerializedCharacterEyeLashes.h"
#include "character/record/SerializedCharacterHair.h"
#include "character/record/SerializedCharacterParts.h"
#include "engine/base/Json.h"
#include "engine/gfx/Texture.h"

namespace {

constexpr std::string_view kFolder = "characters/pre-made";

CharacterId ReadModel(const Json& json) {
    using enum CharacterId;
    return json.OneOf<CharacterId>({{"a", Character_A}, {"b", Character_B}, {"c", Character_C}, {"d", Character_D}});
}

std::shared_ptr<SerializedCharacterMood> ReadMood(const Json& json) {
    using enum CharacterMoodType;
    auto part = std::make_shared<SerializedCharacterMood>();
    part->moodType = json.OneOf<CharacterMoodType>({{"happy", Happy}, {"cool", Cool}, {"emo", Emo}});
    return part;
}

std::shared_ptr<SerializedCharacterVoice> ReadVoice(const Json& json) {
    using enum CharacterVoiceType;
    auto part = std::make_shared<SerializedCharacterVoice>();
    part->voiceType = json.OneOf<CharacterVoiceType>({{"a", VoiceA}, {"b", VoiceB}, {"c", VoiceC}});
    return part;
}

std::shared_ptr<SerializedCharacterTeeth> ReadTeeth(const Json& json) {
    using enum CharacterTeeth::TeethType;
    auto part = std::make_shared<SerializedCharacterTeeth>();
    part->teeth = json.OneOf<CharacterTeeth::TeethType>({{"Regular", Regular},
                                                         {"FrontGap", FrontGap},
                                                         {"FrontChipped", FrontChipped},
                                                         {"Crooked", Crooked},
                                                         {"Braces", Braces}});
    return part;
}

// A look names its skin map, but the record stores the position of that map in the list. The third
// map gives index 2, so reordering the list changes which skin an index means.
std::shared_ptr<SerializedCharacterSkin> ReadSkin(const Json& json) {
    const std::vector<Json> maps = Json::Load("characters/skins")["skinColorMaps"].Items();
    const auto found = std::ranges::find(maps, json.String(), [](const Json& map) { return map["name"].String(); });
    // Without this check the end of the list would pass for an index: with 12 maps, an unknown
    // name would give 12, one past the last.
    if (found == maps.end()) json.Fail("is no skin map");

    auto part = std::make_shared<SerializedCharacterSkin>();
    part->skinColorMapIndex = int(found - maps.begin());
    return part;
}

// Every joint gets the same scale, and only the number of joints is taken from `joints`. With a
// length of 0.8 and five joints, the lash has five joints of scale 0.8. A look without a length
// gets 0.
SerializedEyelash LashOfLength(const Json& length, const Json& joints) {
    SerializedEyelashJoint joint;
    joint.scale = length.Float(0.0f);

    SerializedEyelash lash;
    lash.eyelashSetType = Eyelash::EyelashSetType::Set1;
    lash.serielizedEyelashJoints.assign(joints.Size(), joint);
    return lash;
}

// Takes the whole look and not one member, because the iris, both lash lengths and the model are
// all needed.
std::shared_ptr<SerializedCharacterEyeLashes> ReadEyes(const Json& look) {
    using enum CharacterEyes::EyeIrisColorType;
    auto part = std::make_shared<SerializedCharacterEyeLashes>();
    part->eyeIrisColorType = look["iris"].OneOf<CharacterEyes::EyeIrisColorType>({{"Brown", Brown},
                                                                                  {"Blue", Blue},
                                                                                  {"Green", Green},
                                                                                  {"Black", Black},
                                                                                  {"LightBlue", LightBlue},
                                                                                  {"LightGreen", LightGreen},
                                                                                  {"LightBrown", LightBrown}});

    // The number of lash joints belongs to the face of the model, so the same length can give
    // lashes with different joint counts on two models.
    const Json face = Json::Load("characters/face-" + look["model"].String());
    part->serielizedUpperLeftEyelash = LashOfLength(look["upperLashes"], face["upperLashJoints"]);
    // A look gives one length for the upper lashes and one for the lower, so right and left are
    // equal.
    part->serielizedUpperRightEyelash = part->serielizedUpperLeftEyelash;
    part->serielizedLowerLeftEyelash = LashOfLength(look["lowerLashes"], face["lowerLashJoints"]);
    part->serielizedLowerRightEyelash = part->serielizedLowerLeftEyelash;
    return part;
}

// A look without this layer has a clear one, so that it can be saved like any other.
std::shared_ptr<Texture> ReadFaceLayer(const Json& json) {
    return json.IsNull() ? std::make_shared<Texture>(Image(1, 1)) : Texture::Load(json.String());
}

SerializedCharacterClothWrapper ReadCloth(const Json& json) {
    SerializedCharacterClothWrapper wrapper;
    wrapper.cloth = std::make_shared<SerializedCharacterCloth>();
    wrapper.cloth->clothName = json.String();
    return wrapper;
}

SerializedAccessory ReadItem(const Json& json) {
    SerializedAccessory item;
    item.accessoryName = json["item"].String();
    // An item may follow a strand or a collider. kNone marks the one that is not given, so that it
    // is not mistaken for an id of 0.
    item.hairObjectToFollowID = json["strand"].Int(SerializedAccessory::kNone);
    item.transformToFollowID = json["collider"].Int(SerializedAccessory::kNone);
    item.pointIndex = json["point"].Int(0);
    item.positionOffset = json["offset"].AsVec3({});
    item.angle = json["angle"].Float(0.0f);
    // The fallback is 1 and not 0, so an item without a scale keeps its full size.
    item.scale = json["scale"].Float(1.0f);
    return item;
}

SerializedCharacterAccessoriesWrapper ReadItemSet(const Json& json) {
    SerializedCharacterAccessoriesWrapper wrapper;
    wrapper.accessories = std::make_shared<SerializedCharacterAccessories>();
    std::ranges::transform(json.Items(), std::back_inserter(wrapper.accessories->accessories), ReadItem);
    return wrapper;
}

// Fills a new variation through a reference to its parts. Members are read by name, so their order
// in the file does not matter, but lists such as cloth and item sets keep the order of the file.
std::shared_ptr<CharacterDataVariation> ReadVariation(const std::string& id, const Json& look) {
    auto variation = std::make_shared<CharacterDataVariation>(id);
    CharacterDataVariation::Parts& parts = variation->parts;
    parts.characterId = ReadModel(look["model"]);
    parts.characterName = look["name"].String();
    parts.mood.mood = ReadMood(look["mood"]);
    parts.voice.voice = ReadVoice(look["voice"]);
    parts.skin.skin = ReadSkin(look["skin"]);
    parts.teeth.teeth = ReadTeeth(look["teeth"]);
    parts.eyeses.emplace_back().eyeLashes = ReadEyes(look);
    // The style file has the form of a whole record, of which only the hair is kept. Stubble is
    // not taken from the style but from the look itself, so two looks can share a style and differ
    // in stubble.
    parts.hair.hair = RecordJson::Read(Assets::Read("hair/styles/" + look["hair"].String(), ".json")).hair;
    parts.hair.stubbleTexture = ReadFaceLayer(look["stubble"]);
    parts.makeUps.push_back({ReadFaceLayer(look["makeup"])});
    std::ranges::transform(look["cloth"].Items(), std::back_inserter(parts.cloth), ReadCloth);
    std::ranges::transform(look["itemSets"].Items(), std::back_inserter(parts.accessories), ReadItemSet);
    parts.photoBackground.photoBackground = std::make_shared<SerializedCharacterPhotoBackground>();
    // A look without a backdrop gets number 0.
    parts.photoBackground.photoBackground->photoBackground = look["backdrop"].Int(0);
    return variation;
}

}  // namespace

std::vector<PreMadeCharacter> PreMadeCharacters() {
    // Files come from the folder in no set order, so the map does the sorting: by page, then by
    // id. Page 2 "a", page 1 "c" and page 1 "b" come out as "b", "c", "a". The id in the key also
    // keeps two looks on one page from replacing each other.
    std::map<std::pair<int, std::string>, PreMadeCharacter> byPlace;
    for (const auto& file : std::filesystem::directory_iterator(Assets::PathOf(kFolder, ""))) {
        // Only JSON files directly in the folder count; the iterator does not go into subfolders.
        if (file.path().extension() != ".json") continue;
        const std::string id = file.path().stem();
        const std::string name = fmt::format("{}/{}", kFolder, id);
        const Json look = Json::Load(name);
        // The id and the parsed look are captured by value, as this function runs long after the
        // loop has moved on. Loading the variation thus does not read the look's own file again.
        const auto read = [id, look] { return ReadVariation(id, look); };
        // The model is read at once, so that a caller can search by model without loading the
        // variation.
        byPlace[{look["page"].Int(), id}] = {id, ReadModel(look["model"]), {name, read}};
    }

    std::vector<PreMadeCharacter> characters;
    for (auto& [place, character] : byPlace) {
        // The map is dropped after this loop, so its values can be moved out.
        characters.push_back(std::move(character));
    }
    return characters;
}
