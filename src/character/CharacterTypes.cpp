/*
 * Gives the character enums their names as text. The views point at string literals, so they stay
 * valid for the whole run and need no owner.
 */
#include "character/CharacterTypes.h"

std::string_view ToString(CharacterId id) {
    switch (id) {
        case CharacterId::Old: return "Old";
        case CharacterId::Character_A: return "Character_A";
        case CharacterId::Character_B: return "Character_B";
        case CharacterId::Character_C: return "Character_C";
        case CharacterId::Character_D: return "Character_D";
        // Also takes numbers that have no enumerator: a stored 9 cast to CharacterId reads "None".
        default: return "None";
    }
}

std::string_view ToString(CharacterMoodType mood) {
    switch (mood) {
        case CharacterMoodType::Happy: return "Happy";
        case CharacterMoodType::Cool: return "Cool";
        case CharacterMoodType::Emo: return "Emo";
        default: return "None";
    }
}

std::string_view ToString(CharacterVoiceType voice) {
    switch (voice) {
        case CharacterVoiceType::VoiceA: return "VoiceA";
        case CharacterVoiceType::VoiceB: return "VoiceB";
        case CharacterVoiceType::VoiceC: return "VoiceC";
        default: return "None";
    }
}
