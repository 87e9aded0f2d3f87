#pragma once

#include <memory>
#include <vector>

#include "character/CharacterTypes.h"
#include "engine/scene/Component.h"

struct CharacterAudioPack;

// The packs of one voice, one for each mood.
struct CharacterAudioVoiceMoodPack {
    CharacterVoiceType characterVoiceType = CharacterVoiceType::None;
    std::vector<std::shared_ptr<CharacterAudioPack>> characterAudioPacks;
};

// Finds voice packs. The salon and the book have one each.
class CharacterAudioPackManager : public Component {
public:
    // Null when there is none.
    [[nodiscard]] std::shared_ptr<CharacterAudioPack> GetAudioPack(CharacterMoodType mood,
                                                                   CharacterVoiceType voice) const;
    void LoadAllCharacterSelectAudio() const;
    void UnloadAllCharacterSelectAudio() const;

    std::vector<CharacterAudioVoiceMoodPack> characterVoices;
};
