/*
 * Puts a saved or pre-made look on a character in one pass: refuse a record of another model, copy
 * the record, check it, apply the parts that act at once, then wait for clothes and accessories.
 * Problems travel as exceptions up to Apply, which logs them and answers false.
 */
#include "character/record/CharacterDataExtender.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/parts/CharacterAccessories.h"
#include "character/parts/CharacterRendering.h"
#include "character/record/SerializedCharacterAccessories.h"
#include "character/record/SerializedCharacterEyeLashes.h"
#include "character/record/SerializedCharacterHair.h"
#include "character/record/SerializedCharacterParts.h"
#include "character/record/SerializedSaveCharacter.h"
#include "engine/task/Wait.h"

namespace {

using Parts = SerializedSaveCharacter::Parts;

// Must stay ahead of ApplyBody: a throw from here comes before any part has been put on the
// character.
void Check(const Parts& parts, Character& character) {
    if (parts.hair) parts.hair->Check(*character.characterHairs);
    if (parts.eyes) parts.eyes->Check();
    if (parts.skin) parts.skin->Check(*character.characterRendering);
}

void ApplyBody(const Parts& parts, Character& character) {
    if (parts.mood) parts.mood->Load(character.characterAnimationController->loop);
    if (parts.hair) parts.hair->Load(*character.characterHairs);
    if (parts.teeth) parts.teeth->Load(*character.characterTeeth);
    if (parts.eyes) {
        parts.eyes->Load(*character.characterEyes);
    } else {
        // A record without eyes resets the lashes, while other missing parts in this function
        // leave the character as it is.
        character.characterEyes->SetDefaultEyelashes();
    }
    // After the eyes, for it is the skin's colour map that colours the iris.
    if (parts.skin) parts.skin->Load(*character.characterRendering);
    if (parts.photoBackground) parts.photoBackground->Load(character);
    if (parts.voice) parts.voice->Load(*character.characterAudio);
}

Task<> Dress(const Parts& parts, Character& character) {
    std::vector<Task<>> loads;
    if (parts.cloth) loads.push_back(parts.cloth->Load(*character.characterClothes));
    if (parts.accessories) {
        loads.push_back(parts.accessories->Load(*character.characterAccessories));
    } else {
        // No accessories in the record means none on the character; a missing cloth part, by
        // contrast, changes nothing.
        character.characterAccessories->DestroyExistingAccessories();
    }
    return WhenAll(std::move(loads));
}

// The character comes first so that the task is dropped with it.
Task<bool> Apply(Character& character, std::shared_ptr<ICharacterData> data) {
    if (!data || data->characterId() != character.charachterId) co_return false;
    character.GetNode().name = data->name();
    try {
        // Read once, so that what is checked is what is applied: a pre-made look may answer differently each time.
        const SerializedSaveCharacter record(*data);
        Check(record.parts, character);
        ApplyBody(record.parts, character);
        // Null textures are passed on as well, which clears the layers of the previous look.
        character.characterRendering->SetStartMakeUpTexture(record.makeUpTexture);
        character.characterRendering->SetStartStubbleTexture(record.stubbleTexture);
        // Both loads are awaited together. Should one throw, the body and face textures set above
        // stay.
        co_await Dress(record.parts, character);
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("Something went wrong when loading the character {}! {} - in CharacterDataExtender::Load",
                   character.GetNode().name, error.what());
    }
    co_return false;
}

}  // namespace

Task<bool> CharacterDataExtender::Load(std::shared_ptr<ICharacterData> data, Character& character) {
    return Apply(character, std::move(data));
}
