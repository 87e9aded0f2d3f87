/*
 * Carries the chosen character from one scene to the next and seats it in the salon.
 * SetCharacterToLoad fills the statics, Setup instantiates the template and passes the record on,
 * and AsyncSetup must follow, as it waits on the instance that Setup made.
 */
#include "character/CharacterManager.h"

#include "character/Character.h"
#include "character/record/ICharacterData.h"
#include "character/voice/CharacterAudio.h"

void CharacterManager::SetCharacterToLoad(Template<Character> characterTemplate, std::shared_ptr<ICharacterData> data,
                                          std::shared_ptr<CharacterAudioPack> audioPack) {
    // Handing over the same record again must not unload it.
    if (characterDataToLoad && characterDataToLoad != data) characterDataToLoad->Unload();
    characterTemplateToLoad = std::move(characterTemplate);
    characterDataToLoad = std::move(data);
    characterAudioPackToLoad = std::move(audioPack);
}

void CharacterManager::ClearCharacterToLoad() {
    characterTemplateToLoad = {};
    characterDataToLoad = nullptr;
    characterAudioPackToLoad = nullptr;
}

void CharacterManager::Setup() {
    const bool handedOver = bool(characterTemplateToLoad);
    if (!handedOver) {
        characterTemplateToLoad = defaultCharacterToLoad;
        Log::Error("Character prefab to load is null!");
    }

    Character& character = characterTemplateToLoad.Instantiate(characterSpawnTransform);
    character.GetNode().SetPosition(characterSpawnTransform->Position() + character.salonChairOffset);
    character.GetNode().SetRotation(characterSpawnTransform->Rotation());
    characterInstance = &character;
    // A record is not put on the default model, which it was not chosen with.
    if (!handedOver || !characterDataToLoad) return;

    // Emptying the static matters: Character::UnloadCharacterData spares the record that is still
    // found there, so the release in AsyncSetup would otherwise do nothing.
    character.SetLoadedCharacter(std::exchange(characterDataToLoad, nullptr));
    // Holds until LoadCharacter has applied the record and chooses a pack itself.
    if (characterAudioPackToLoad) character.characterAudio->audioPack = characterAudioPackToLoad;
}

Task<> CharacterManager::AsyncSetup() {
    co_await characterInstance->AsyncSetup();
    if (characterInstance->isCharacterDataLoaded) {
        characterInstance->UnloadCharacterData();
    } else {
        Log::Error(
            "### SV7 - We can't clean up the loaded character variation in the salon. This will cause a memory leak "
            "if makeup and stubble texture for saved characters!");
    }
}
