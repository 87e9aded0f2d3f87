/*
 * Moves single values between live character parts and their records, going through the parts'
 * getters and setters where they have them. Most of it takes effect at once, but a garment is
 * applied through a task that the caller receives. The skin index is the one value tested here, by
 * a Check meant to run before its Load.
 */
#include "character/record/SerializedCharacterParts.h"

#include "character/Character.h"
#include "character/animation/controllers/LoopSubAnimationController.h"
#include "character/parts/CharacterClothes.h"
#include "character/parts/CharacterRendering.h"
#include "character/record/CharacterDataExtender.h"
#include "character/voice/CharacterAudio.h"

void SerializedCharacterMood::Save(LoopSubAnimationController& loop) {
    moodType = loop.GetMood();
}

void SerializedCharacterMood::Load(LoopSubAnimationController& loop) const {
    loop.SetMood(moodType);
}

void SerializedCharacterSkin::Save(const CharacterRendering& rendering) {
    skinColorMapIndex = rendering.GetColorMapIndex();
}

// Valid indices run from 0 to one below the number of maps: with 4 maps, 3 passes, while -1 and 4
// throw. The record keeps an index and not the map, so reordering skinColorMaps changes what
// existing records show.
void SerializedCharacterSkin::Check(const CharacterRendering& rendering) const {
    if (skinColorMapIndex < 0 || skinColorMapIndex >= std::ssize(rendering.skinColorMaps)) {
        throw CharacterDataError(fmt::format("There is no skin map {}", skinColorMapIndex));
    }
}

void SerializedCharacterSkin::Load(CharacterRendering& rendering) const {
    rendering.SetColorMapping(skinColorMapIndex);
}

// A garment still loading keeps its name too, so a save made just after it was dropped does not lose it.
void SerializedCharacterCloth::Save(CharacterClothes& clothes) {
    clothName = clothes.GetClothName();
}

// Hands back the task from Set itself. An empty name is passed on like any other.
Task<> SerializedCharacterCloth::Load(CharacterClothes& clothes) const {
    return clothes.Set(clothName, true);
}

void SerializedCharacterPhotoBackground::Save(const Character& character) {
    photoBackground = character.photoBackground;
}

void SerializedCharacterPhotoBackground::Load(Character& character) const {
    character.photoBackground = photoBackground;
}

void SerializedCharacterVoice::Save(const CharacterAudio& audio) {
    voiceType = audio.GetVoiceType();
}

void SerializedCharacterVoice::Load(CharacterAudio& audio) const {
    audio.SetVoiceType(voiceType);
}
