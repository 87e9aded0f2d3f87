#pragma once

#include <array>
#include <memory>
#include <vector>

#include "character/CharacterTypes.h"
#include "engine/scene/Template.h"

class Character;
struct CharacterVariationObject;

inline constexpr std::array kCharacterModels{CharacterId::Character_A, CharacterId::Character_B,
                                             CharacterId::Character_C, CharacterId::Character_D};

// The whole character of one model, for the salon and the book alike. Always the same template for the same model.
const Template<Character>& CharacterTemplate(CharacterId model);

// Every model with its first pre-made look, as the book's pools want them.
std::vector<std::shared_ptr<CharacterVariationObject>> CharacterVariationObjects();
