/*
 * Connects the part wrappers with the components of a live character. The constructors build a
 * serialized part from the component concerned, and each Load passes the part back to the same
 * component of whichever character it is given. No wrapper has a member that refers to the
 * character it was captured from, so a part taken from one can be loaded on another.
 */
#include "character/record/CharacterPartWrappers.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/record/SerializedCharacterAccessories.h"
#include "character/record/SerializedCharacterEyeLashes.h"
#include "character/record/SerializedCharacterHair.h"
#include "character/record/SerializedCharacterParts.h"

SerializedCharacterMoodWrapper::SerializedCharacterMoodWrapper(Character& character)
    : mood(std::make_shared<SerializedCharacterMood>(character.characterAnimationController->loop)) {}

// Dereferences the part without a test, as the other Loads do, so a default-made wrapper must be
// given its part first.
void SerializedCharacterMoodWrapper::Load(Character& character) const {
    mood->Load(character.characterAnimationController->loop);
}

// The stubble texture is handed in by the caller, while the hair is captured from the character.
SerializedCharacterHairWrapper::SerializedCharacterHairWrapper(Character& character, std::shared_ptr<Texture> stubble)
    : hair(std::make_shared<SerializedCharacterHair>(*character.characterHairs)), stubbleTexture(std::move(stubble)) {}

// Puts on the hair alone; the stubble texture has to be set separately, as
// CharacterRendering::SetStartStubbleTexture does.
void SerializedCharacterHairWrapper::Load(Character& character) const {
    hair->Load(*character.characterHairs);
}

SerializedCharacterSkinWrapper::SerializedCharacterSkinWrapper(Character& character)
    : skin(std::make_shared<SerializedCharacterSkin>(*character.characterRendering)) {}

void SerializedCharacterSkinWrapper::Load(Character& character) const {
    skin->Load(*character.characterRendering);
}

SerializedCharacterTeethWrapper::SerializedCharacterTeethWrapper(Character& character)
    : teeth(std::make_shared<SerializedCharacterTeeth>(*character.characterTeeth)) {}

void SerializedCharacterTeethWrapper::Load(Character& character) const {
    teeth->Load(*character.characterTeeth);
}

SerializedCharacterEyelashesWrapper::SerializedCharacterEyelashesWrapper(Character& character)
    : eyeLashes(std::make_shared<SerializedCharacterEyeLashes>(*character.characterEyes)) {}

void SerializedCharacterEyelashesWrapper::Load(Character& character) const {
    eyeLashes->Load(*character.characterEyes);
}

SerializedCharacterAccessoriesWrapper::SerializedCharacterAccessoriesWrapper(Character& character)
    : accessories(std::make_shared<SerializedCharacterAccessories>(*character.characterAccessories)) {}

// Returns the part's own task, so the accessories are in place only once the caller has seen it
// finish.
Task<> SerializedCharacterAccessoriesWrapper::Load(Character& character) const {
    return accessories->Load(*character.characterAccessories);
}

SerializedCharacterClothWrapper::SerializedCharacterClothWrapper(Character& character)
    : cloth(std::make_shared<SerializedCharacterCloth>(*character.characterClothes)) {}

// Works on the whole character, not on one component as the others do.
SerializedCharacterPhotoBackgroundWrapper::SerializedCharacterPhotoBackgroundWrapper(Character& character)
    : photoBackground(std::make_shared<SerializedCharacterPhotoBackground>(character)) {}

void SerializedCharacterPhotoBackgroundWrapper::Load(Character& character) const {
    photoBackground->Load(character);
}

SerializedCharacterVoiceWrapper::SerializedCharacterVoiceWrapper(Character& character)
    : voice(std::make_shared<SerializedCharacterVoice>(*character.characterAudio)) {}

void SerializedCharacterVoiceWrapper::Load(Character& character) const {
    voice->Load(*character.characterAudio);
}
