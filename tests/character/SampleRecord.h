#pragma once

#include <memory>
#include <string>

#include "character/record/SerializedCharacterAccessories.h"
#include "character/record/SerializedCharacterEyeLashes.h"
#include "character/record/SerializedCharacterHair.h"
#include "character/record/SerializedCharacterParts.h"
#include "character/record/SerializedSaveCharacter.h"
#include "engine/gfx/Texture.h"

// A small record that can be saved, told apart from others by its cloth.
inline SerializedSaveCharacter SampleRecord(const std::string& clothName, int background = 0) {
    SerializedSaveCharacter record;
    record.parts.characterId = CharacterId::Character_B;
    record.parts.cloth = std::make_shared<SerializedCharacterCloth>();
    record.parts.cloth->clothName = clothName;
    record.parts.photoBackground = std::make_shared<SerializedCharacterPhotoBackground>();
    record.parts.photoBackground->photoBackground = background;
    record.makeUpTexture = std::make_shared<Texture>(Image(4, 4, {200, 10, 20, 128}));
    record.stubbleTexture = std::make_shared<Texture>(Image(8, 8, {1, 2, 3, 4}));
    return record;
}

// The cloth of a loaded record, or "no record".
inline std::string ClothOf(const std::shared_ptr<ICharacterData>& record) {
    return record ? record->cloth()->clothName : "no record";
}
