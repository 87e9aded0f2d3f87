#pragma once

#include <string>
#include <string_view>

#include "character/record/SerializedSaveCharacter.h"

// The stored text of a saved character; see docs/saves.md. Safe from any thread.
namespace RecordJson {

// Compact. An absent part is written with its defaults, and so is a member that is not a finite number, with an
// error in the log.
std::string Write(SerializedSaveCharacter::Parts parts);
// What the text does not have keeps its default, and what the record does not have is ignored. Throws JsonError.
SerializedSaveCharacter::Parts Read(std::string_view text);

}  // namespace RecordJson
