#pragma once

#include <memory>
#include <string>

#include "character/CharacterTypes.h"
#include "engine/Forward.h"

struct SerializedCharacterAccessories;
struct SerializedCharacterCloth;
struct SerializedCharacterEyeLashes;
struct SerializedCharacterHair;
struct SerializedCharacterMood;
struct SerializedCharacterPhotoBackground;
struct SerializedCharacterSkin;
struct SerializedCharacterTeeth;
struct SerializedCharacterVoice;

// A look that can be put on a character of its model: saved or pre-made. Any part may be null.
// Reading a part is not const, since a pre-made look makes its random choices then.
class ICharacterData {
public:
    virtual ~ICharacterData() = default;

    [[nodiscard]] virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;
    [[nodiscard]] virtual CharacterId characterId() const = 0;

    virtual std::shared_ptr<SerializedCharacterMood> mood() = 0;
    virtual std::shared_ptr<SerializedCharacterHair> hair() = 0;
    virtual std::shared_ptr<SerializedCharacterSkin> skin() = 0;
    virtual std::shared_ptr<SerializedCharacterTeeth> teeth() = 0;
    virtual std::shared_ptr<SerializedCharacterEyeLashes> eyes() = 0;
    virtual std::shared_ptr<SerializedCharacterAccessories> accessories() = 0;
    virtual std::shared_ptr<SerializedCharacterCloth> cloth() = 0;
    virtual std::shared_ptr<SerializedCharacterPhotoBackground> photoBackground() = 0;
    virtual std::shared_ptr<SerializedCharacterVoice> voice() = 0;

    // The face layers that painting starts from.
    virtual std::shared_ptr<Texture> makeUp() = 0;
    virtual std::shared_ptr<Texture> stubble() = 0;

    // Lets go of what is heavy. The parts stay readable.
    virtual void Unload() = 0;
};
