#pragma once

#include <string>
#include <vector>

#include "character/CharacterTypes.h"
#include "engine/assets/AssetRef.h"

class CharacterDataVariation;

// The looks under content/characters/pre-made/; see docs/characters.md.
struct PreMadeCharacter {
    std::string id;
    CharacterId model = CharacterId::None;
    AssetRef<CharacterDataVariation> variation;
};

// In the order of the book. None is loaded yet.
std::vector<PreMadeCharacter> PreMadeCharacters();
