/*
 * Turns a character record into JSON text and back. Each stored type has one Members function that
 * names its members once, and it is called with either a Writer, which puts them into an object,
 * or a Reader, which fills them from one. ToJson and Fill pick the treatment by type and recurse
 * through lists, shared parts and nested records. Adding a member means adding it to the matching
 * Members; its key is then part of the save format, and older records without it load with its
 * default.
 */
#include "character/record/RecordJson.h"

#include "character/record/SerializedCharacterAccessories.h"
#include "character/record/SerializedCharacterEyeLashes.h"
#include "character/record/SerializedCharacterHair.h"
#include "character/record/SerializedCharacterParts.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace {

// The stored members of each record, in order. `member` either writes or reads, so the two cannot drift apart.

void Members(auto& member, Vec2& vector) {
    member("x", vector.x);
    member("y", vector.y);
}

void Members(auto& member, Vec3& vector) {
    member("x", vector.x);
    member("y", vector.y);
    member("z", vector.z);
}

void Members(auto& member, Color& color) {
    member("r", color.r);
    member("g", color.g);
    member("b", color.b);
    member("a", color.a);
}

void Members(auto& member, Gradient::ColorKey& key) {
    member("color", key.color);
    member("time", key.time);
}

void Members(auto& member, Gradient::AlphaKey& key) {
    member("alpha", key.alpha);
    member("time", key.time);
}

void Members(auto& member, Gradient& gradient) {
    member("colorKeys", gradient.colorKeys);
    member("alphaKeys", gradient.alphaKeys);
}

void Members(auto& member, SerializedGradientColorKey& key) {
    member("color", key.color);
    member("time", key.time);
}

void Members(auto& member, HairColor& color) {
    member("rootToTipGradient", color.rootToTipGradient);
    member("serializedRootToTipColorKeys", color.serializedRootToTipColorKeys);
    member("rootColor", color.rootColor);
    member("activeRootColor", color.activeRootColor);
    member("meshColors", color.meshColors);
}

void Members(auto& member, SerializedHairStrand& strand) {
    member("pointPositions", strand.pointPositions);
    member("hairColor", strand.hairColor);
    member("length", strand.length);
    member("hairTypeFactor", strand.hairTypeFactor);
    member("hairType", strand.hairType);
    member("prevHairType", strand.prevHairType);
    member("wetFactor", strand.wetFactor);
    member("shaveFactor", strand.shaveFactor);
    member("isShaved", strand.isShaved);
    member("isInvisible", strand.isInvisible);
    member("isShavedWithRazor", strand.isShavedWithRazor);
}

void Members(auto& member, SerializedCharacterHair& hair) {
    member("hairs", hair.hairs);
    member("origEyebrowColor", hair.origEyebrowColor);
}

void Members(auto& member, SerializedEyelashJoint& joint) {
    member("scale", joint.scale);
}

void Members(auto& member, SerializedEyelash& lash) {
    member("eyelashSetType", lash.eyelashSetType);
    member("meshColors", lash.meshColors);
    member("serielizedEyelashJoints", lash.serielizedEyelashJoints);
}

void Members(auto& member, SerializedCharacterEyeLashes& eyes) {
    member("eyeIrisColorType", eyes.eyeIrisColorType);
    member("serielizedUpperLeftEyelash", eyes.serielizedUpperLeftEyelash);
    member("serielizedUpperRightEyelash", eyes.serielizedUpperRightEyelash);
    member("serielizedLowerLeftEyelash", eyes.serielizedLowerLeftEyelash);
    member("serielizedLowerRightEyelash", eyes.serielizedLowerRightEyelash);
}

void Members(auto& member, SerializedAccessory& accessory) {
    member("accessoryName", accessory.accessoryName);
    member("hairObjectToFollowID", accessory.hairObjectToFollowID);
    member("transformToFollowID", accessory.transformToFollowID);
    member("positionOffset", accessory.positionOffset);
    member("pointIndex", accessory.pointIndex);
    member("angle", accessory.angle);
    member("scale", accessory.scale);
}

void Members(auto& member, SerializedCharacterAccessories& part) {
    member("accessories", part.accessories);
}

void Members(auto& member, SerializedCharacterMood& part) {
    member("moodType", part.moodType);
}

void Members(auto& member, SerializedCharacterSkin& part) {
    member("skinColorMapIndex", part.skinColorMapIndex);
}

void Members(auto& member, SerializedCharacterTeeth& part) {
    // Stands before the current name so that the newer one wins. A record with teethIndex 2 alone
    // gives 2; with teethIndex 2 and teeth 4 the second line overwrites it with 4.
    member.Formerly("teethIndex", part.teeth);
    member("teeth", part.teeth);
}

void Members(auto& member, SerializedCharacterCloth& part) {
    member("clothName", part.clothName);
}

void Members(auto& member, SerializedCharacterPhotoBackground& part) {
    member("photoBackground", part.photoBackground);
}

void Members(auto& member, SerializedCharacterVoice& part) {
    member("voiceType", part.voiceType);
}

void Members(auto& member, SerializedSaveCharacter::Parts& parts) {
    member("characterId", parts.characterId);
    member("mood", parts.mood);
    member("hair", parts.hair);
    member("skin", parts.skin);
    member("eyes", parts.eyes);
    member("teeth", parts.teeth);
    member("accessories", parts.accessories);
    member("cloth", parts.cloth);
    member("photoBackground", parts.photoBackground);
    member("voice", parts.voice);
}

class Writer {
public:
    void operator()(std::string_view key, auto& value) { _object.Set(key, ToJson(value)); }
    // JSON has no NaN or infinity: the member is left out, so that it reads back as its default, and is reported.
    void operator()(std::string_view key, float& value) {
        if (!std::isfinite(value))
            return Log::Error("The record's {} is {}, so it is saved as its default", key, value);
        _object.Set(key, value);
    }
    // Old names are only read, so a record saved again carries the current name alone.
    void Formerly(std::string_view, auto&) {}

    template <class T>
    static Json ToJson(T& value) {
        // Enums are stored by number, so renumbering an enumerator changes what existing records
        // mean.
        if constexpr (std::is_enum_v<T>) {
            return int(value);
        } else if constexpr (std::is_convertible_v<T, Json>) {
            return value;
        } else {
            // Anything else is a record: a writer of its own collects the members, and its object
            // is nested in the outer one.
            Writer writer;
            Members(writer, value);
            return std::move(writer._object);
        }
    }

    static Json ToJson(Color32& color) {
        // Eight hex digits in the order red, green, blue, alpha: 255, 128, 0, 255 becomes
        // #ff8000ff. The cast keeps the shift by 24 unsigned, since a red of 128 or more would not
        // fit a signed 32-bit int.
        return fmt::format("#{:08x}", uint32_t(color.r) << 24 | color.g << 16 | color.b << 8 | color.a);
    }

    template <class T>
    static Json ToJson(std::vector<T>& items) {
        Json list = Json::Array();
        for (T& item : items) {
            list.Push(ToJson(item));
        }
        return list;
    }

    template <class T>
    static Json ToJson(std::shared_ptr<T>& part) {
        // A null part is written as a default-made one, so its key is present and it reads back as
        // a part with default values, not as null.
        T defaults;
        return ToJson(part ? *part : defaults);
    }

private:
    Json _object;
};

class Reader {
public:
    void operator()(std::string_view key, auto& value) const {
        // A null member is passed over and the value keeps what it holds: its default, or what an
        // older key gave.
        if (const Json member = _object[key]; !member.IsNull()) Fill(member, value);
    }
    void Formerly(std::string_view key, auto& value) const { (*this)(key, value); }

    template <class T>
    static void Fill(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            // The number is taken as it is. For hair, eyes and skin, CharacterDataExtender runs a
            // Check on the part before applying it.
            value = T(json.Int());
        } else {
            if (!json.IsObject()) json.Fail("is no object");
            const Reader reader(json);
            Members(reader, value);
        }
    }

    static void Fill(const Json& json, bool& value) { value = json.Bool(); }
    static void Fill(const Json& json, int& value) { value = json.Int(); }
    static void Fill(const Json& json, std::string& value) { value = json.String(); }
    static void Fill(const Json& json, Color32& value) { value = json.AsColor(); }
    static void Fill(const Json& json, float& value) {
        value = json.Float();
        // Rejects what a float cannot hold, such as 1e39, so that no infinity is read into a float
        // member.
        if (!std::isfinite(value)) json.Fail("is too large");
    }

    template <class T>
    static void Fill(const Json& json, std::vector<T>& items) {
        if (!json.IsArray()) json.Fail("is no list");
        for (const Json& item : json.Items()) {
            // Each item starts out default-made in the list and is filled in place, so members it
            // lacks keep their defaults.
            Fill(item, items.emplace_back());
        }
    }

    template <class T>
    static void Fill(const Json& json, std::shared_ptr<T>& part) {
        // Reached only when the key is present and not null; otherwise the pointer stays null.
        part = std::make_shared<T>();
        Fill(json, *part);
    }

private:
    explicit Reader(const Json& object) : _object(object) {}

    // Only borrowed: the object has to outlive the reader, which it does because Fill makes the
    // reader on its own stack.
    const Json& _object;
};

}  // namespace

// Takes the record by value because Members wants references it could write through. The copy
// still shares the parts behind the pointers with the caller.
std::string RecordJson::Write(SerializedSaveCharacter::Parts parts) {
    return Writer::ToJson(parts).Dump();
}

SerializedSaveCharacter::Parts RecordJson::Read(std::string_view text) {
    SerializedSaveCharacter::Parts parts;
    Reader::Fill(Json::Parse(text, "The character record"), parts);
    return parts;
}
