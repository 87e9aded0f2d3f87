/*
 * Holds a saved character in memory as shared parts, two face textures and a name, and serves them
 * through the ICharacterData interface. The parts sit in a struct of their own, so they can be
 * written or read as text without the rest. A record can be filled on construction, refilled with
 * CopyOver, or given its parts directly.
 */
#pragma once

#include "character/record/ICharacterData.h"

class Character;

// The record of a saved character. RecordJson.h has its stored form.
class SerializedSaveCharacter : public ICharacterData {
public:
    // What is stored as text.
    struct Parts {
        // Both CopyOver functions use designated initializers, which must follow this order of
        // declaration. A member added here but not there would silently be left at its default.
        CharacterId characterId = CharacterId::None;
        // Null stands for an absent part, as in a record constructed by default.
        std::shared_ptr<SerializedCharacterMood> mood;
        std::shared_ptr<SerializedCharacterHair> hair;
        std::shared_ptr<SerializedCharacterSkin> skin;
        std::shared_ptr<SerializedCharacterEyeLashes> eyes;
        std::shared_ptr<SerializedCharacterTeeth> teeth;
        std::shared_ptr<SerializedCharacterAccessories> accessories;
        std::shared_ptr<SerializedCharacterCloth> cloth;
        std::shared_ptr<SerializedCharacterPhotoBackground> photoBackground;
        std::shared_ptr<SerializedCharacterVoice> voice;
    };

    SerializedSaveCharacter() = default;
    // Leaves the name empty and both textures null, so a caller that needs them sets them
    // afterwards.
    explicit SerializedSaveCharacter(Character& character) { CopyOver(character); }
    explicit SerializedSaveCharacter(ICharacterData& data) { CopyOver(data); }

    // Captures every part anew, but neither name nor face layers. The hair worker must be idle.
    void CopyOver(Character& character);
    // Shares the other's parts and face layers, and takes its name.
    void CopyOver(ICharacterData& data);

    [[nodiscard]] const std::string& name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    [[nodiscard]] CharacterId characterId() const override { return parts.characterId; }
    // These getters hand out the part itself and not a copy, so a change made through the result
    // alters this record. The result may be null.
    std::shared_ptr<SerializedCharacterMood> mood() override { return parts.mood; }
    std::shared_ptr<SerializedCharacterHair> hair() override { return parts.hair; }
    std::shared_ptr<SerializedCharacterSkin> skin() override { return parts.skin; }
    std::shared_ptr<SerializedCharacterTeeth> teeth() override { return parts.teeth; }
    std::shared_ptr<SerializedCharacterEyeLashes> eyes() override { return parts.eyes; }
    std::shared_ptr<SerializedCharacterAccessories> accessories() override { return parts.accessories; }
    std::shared_ptr<SerializedCharacterCloth> cloth() override { return parts.cloth; }
    std::shared_ptr<SerializedCharacterPhotoBackground> photoBackground() override { return parts.photoBackground; }
    std::shared_ptr<SerializedCharacterVoice> voice() override { return parts.voice; }
    std::shared_ptr<Texture> makeUp() override { return makeUpTexture; }
    std::shared_ptr<Texture> stubble() override { return stubbleTexture; }
    void Unload() override;

    Parts parts;
    // Kept outside Parts, so the stored text does not carry the textures and reading it does not
    // bring them back.
    std::shared_ptr<Texture> makeUpTexture;
    std::shared_ptr<Texture> stubbleTexture;

private:
    // Also outside Parts, so replacing the parts leaves the name as it was.
    std::string _name;
};
