#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

std::string ReadFile(const std::filesystem::path& path);

// Replaces the file in one move, so that a running game that has it mapped keeps the old bytes.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Every file under the folder that is not hidden, relative to it and sorted. A missing folder is empty.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

// The same on every machine, so it may also seed noise.
std::uint64_t Hash(std::string_view bytes);

}  // namespace content
