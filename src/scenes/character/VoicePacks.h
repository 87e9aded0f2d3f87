#pragma once

#include <memory>

#include "character/CharacterTypes.h"

class CharacterAudioPackManager;
class Node;
struct CharacterAudioPack;

// Null when either is None.
std::shared_ptr<CharacterAudioPack> LoadVoicePack(CharacterMoodType mood, CharacterVoiceType voice);

// Every voice in every mood, for the salon and for the book.
CharacterAudioPackManager& BuildVoicePacks(Node& parent);
