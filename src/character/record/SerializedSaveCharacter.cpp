/*
 * Fills a record either from a live character or from another record. The first way builds new
 * part objects, so later changes to the character do not reach them; the second copies shared
 * pointers, so both records then refer to the same parts and textures. Either way the whole set of
 * parts is built before it replaces the old one.
 */
#include "character/record/SerializedSaveCharacter.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/record/SerializedCharacterAccessories.h"
#include "character/record/SerializedCharacterEyeLashes.h"
#include "character/record/SerializedCharacterHair.h"
#include "character/record/SerializedCharacterParts.h"

void SerializedSaveCharacter::CopyOver(Character& character) {
    // Other records that share the previous parts keep them, since new objects are put in place
    // and the old ones are not written to.
    parts = {
        .characterId = character.charachterId,
        .mood = std::make_shared<SerializedCharacterMood>(character.characterAnimationController->loop),
        .hair = std::make_shared<SerializedCharacterHair>(*character.characterHairs),
        .skin = std::make_shared<SerializedCharacterSkin>(*character.characterRendering),
        .eyes = std::make_shared<SerializedCharacterEyeLashes>(*character.characterEyes),
        .teeth = std::make_shared<SerializedCharacterTeeth>(*character.characterTeeth),
        .accessories = std::make_shared<SerializedCharacterAccessories>(*character.characterAccessories),
        .cloth = std::make_shared<SerializedCharacterCloth>(*character.characterClothes),
        .photoBackground = std::make_shared<SerializedCharacterPhotoBackground>(character),
        .voice = std::make_shared<SerializedCharacterVoice>(*character.characterAudio),
    };
}

// A part that is null in the source becomes null here too. Changing a shared part in place shows
// through both records.
void SerializedSaveCharacter::CopyOver(ICharacterData& data) {
    parts = {
        .characterId = data.characterId(),
        .mood = data.mood(),
        .hair = data.hair(),
        .skin = data.skin(),
        .eyes = data.eyes(),
        .teeth = data.teeth(),
        .accessories = data.accessories(),
        .cloth = data.cloth(),
        .photoBackground = data.photoBackground(),
        .voice = data.voice(),
    };
    _name = data.name();
    makeUpTexture = data.makeUp();
    stubbleTexture = data.stubble();
}

// Drops this record's hold on the two textures; each lives on while something else shares it. The
// parts and the name stay.
void SerializedSaveCharacter::Unload() {
    makeUpTexture = nullptr;
    stubbleTexture = nullptr;
}
