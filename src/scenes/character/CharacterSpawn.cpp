/*
 * Sets up where and with which voices a character appears in the salon, and picks the character
 * that will sit there. The game must already have its character manager when the spawn is built,
 * as its fields are filled here.
 */
#include "scenes/character/CharacterSpawn.h"

#include "character/CharacterManager.h"
#include "character/record/CharacterDataVariation.h"
#include "character/record/SerializedCharacterParts.h"
#include "core/game/Game.h"
#include "scenes/character/CharacterTemplates.h"
#include "scenes/character/PreMadeCharacters.h"
#include "scenes/character/VoicePacks.h"

namespace {

// The hair tools look for strands at this depth.
constexpr float kCharacterZ = -1.0f;

}  // namespace

void BuildCharacterSpawn(Game& game, Node& pivot) {
    game.characterAudioPackManager = &BuildVoicePacks(game.GetNode());
    game.characterManager->defaultCharacterToLoad = CharacterTemplate(CharacterId::Character_A);
    game.characterManager->characterSpawnTransform = &pivot.AddChild("CharacterSpawn", {0.0f, 0.0f, kCharacterZ});
}

void HandOverPreMadeCharacter(const PreMadeCharacter& character) {
    // The look is loaded here because its mood and voice together decide the voice pack; it needs
    // both parts.
    const std::shared_ptr<CharacterDataVariation> look = character.variation.Load();
    CharacterManager::SetCharacterToLoad(CharacterTemplate(character.model), look,
                                         LoadVoicePack(look->mood()->moodType, look->voice()->voiceType));
}
