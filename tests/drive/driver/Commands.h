#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Json.h"

class Driver;

// The words of a script line after the command's own. Reading one that is missing or malformed throws DriveError.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    [[nodiscard]] size_t Count() const { return _words.size(); }
    [[nodiscard]] const std::string& Text(size_t index) const;
    [[nodiscard]] float Number(size_t index) const;
    [[nodiscard]] int Integer(size_t index) const { return TruncateToInt(Number(index)); }

private:
    std::vector<std::string> _words;
};

// A command acts, and may add members to its answer. It fails by throwing.
using Command = std::function<void(Driver& driver, const Arguments& arguments, Json& answer)>;
using Commands = std::map<std::string, Command>;

// Time, fingers and pictures.
void AddBasicCommands(Commands& commands);
// Those that know the game's screens.
void AddGameCommands(Commands& commands);
