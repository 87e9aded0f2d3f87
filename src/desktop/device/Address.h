#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Addresses come from servers, so only these two kinds are followed.
namespace Address {

bool IsWeb(std::string_view address);
// The file in the game's content that it names: by its whole path, as a "file://" address, or from the content folder.
// A query is ignored. None for any other file.
std::optional<std::filesystem::path> OwnFile(std::string_view address);

}  // namespace Address
