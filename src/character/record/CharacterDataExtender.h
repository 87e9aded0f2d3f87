#pragma once

#include <memory>
#include <stdexcept>

#include "engine/task/Task.h"

class Character;
class ICharacterData;

// Says which value of a record cannot be used.
struct CharacterDataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace CharacterDataExtender {

// Puts a record on a character; Character::LoadCharacter is the way to ask for that. The result is false, with nothing
// changed, for a record of another model or with unusable values; any failure but the first kind is logged.
Task<bool> Load(std::shared_ptr<ICharacterData> data, Character& character);

}  // namespace CharacterDataExtender
