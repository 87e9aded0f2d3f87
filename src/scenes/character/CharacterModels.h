#pragma once

#include <array>
#include <memory>
#include <vector>

#include "character/CharacterTypes.h"

struct CharacterVariationObject;

inline constexpr std::array kCharacterModels{CharacterId::Character_A, CharacterId::Character_B,
                                             CharacterId::Character_C, CharacterId::Character_D};

// Every model with its first pre-made look, as the book's pools want them.
std::vector<std::shared_ptr<CharacterVariationObject>> CharacterVariationObjects();
