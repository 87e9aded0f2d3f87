#pragma once

#include <string>
#include <vector>

#include "music/Score.h"

namespace content {

// The keys that one word of a bar stands for while that chord sounds.
std::vector<int> KeysOfWord(const std::string& word, const std::string& chord, const Instrument& instrument);

}  // namespace content
