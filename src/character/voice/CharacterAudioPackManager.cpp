#include "character/voice/CharacterAudioPackManager.h"

#include "character/voice/CharacterAudioPack.h"

std::shared_ptr<CharacterAudioPack> CharacterAudioPackManager::GetAudioPack(CharacterMoodType mood,
                                                                            CharacterVoiceType voice) const {
    for (const CharacterAudioVoiceMoodPack& entry : characterVoices) {
        if (entry.characterVoiceType != voice) continue;
        for (const auto& pack : entry.characterAudioPacks) {
            if (pack->characterMoodType == mood) return pack;
        }
    }
    return nullptr;
}

void CharacterAudioPackManager::LoadAllCharacterSelectAudio() const {
    for (const CharacterAudioVoiceMoodPack& entry : characterVoices) {
        for (const auto& pack : entry.characterAudioPacks) {
            if (!pack->IsCharacterSelectLoaded()) pack->characterSelect.Load();
        }
    }
}

void CharacterAudioPackManager::UnloadAllCharacterSelectAudio() const {
    for (const CharacterAudioVoiceMoodPack& entry : characterVoices) {
        for (const auto& pack : entry.characterAudioPacks) {
            pack->characterSelect.Unload();
        }
    }
}
