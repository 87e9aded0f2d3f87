#pragma once

#include <string_view>

// The numbers of these three are stored in saved characters.
enum class CharacterId { Old = -1, None = 0, Character_A = 1, Character_B = 2, Character_C = 3, Character_D = 4 };
enum class CharacterMoodType { None = 0, Happy = 1, Cool = 2, Emo = 3 };
enum class CharacterVoiceType { None = 0, VoiceA = 1, VoiceB = 2, VoiceC = 3 };

std::string_view ToString(CharacterId id);
std::string_view ToString(CharacterMoodType mood);
std::string_view ToString(CharacterVoiceType voice);
