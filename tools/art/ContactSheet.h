#pragma once

#include <filesystem>

namespace content {

// Draws all built art, put together from its layers as the game does it, unless the sheet already shows just that.
void UpdateContactSheet(const std::filesystem::path& outDir, const std::filesystem::path& sheet);

}  // namespace content
