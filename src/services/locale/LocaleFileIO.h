#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The file that holds every language's texts; docs/languages.md has its layout. The content build compiles this too,
// so it uses nothing of the engine.
namespace Vosk::LocaleFileIO {

inline constexpr std::string_view LOCALIZATION_BINARY_NAME = "vosk-localization";
inline constexpr std::string_view kExtension = ".bytes";

// Language code, then key, then text.
using Localization = std::map<std::string, std::map<std::string, std::string>>;

// None when the bytes are cut short or malformed.
std::optional<Localization> ReadBinaryLocalization(std::string_view bytes);
// Throws std::runtime_error when the file cannot be written.
void WriteBinaryLocalization(const Localization& localization, const std::filesystem::path& path);

}  // namespace Vosk::LocaleFileIO
