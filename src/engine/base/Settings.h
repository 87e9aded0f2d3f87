#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The stored key-value settings, in a file that only its owner can read. Main thread only.
// Changes reach the file at the end of the frame, or at Save. A key of another type reads as the fallback.
namespace Settings {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

// Writes the file if anything changed.
void Save();
// Forgets what is held and reads this file. A damaged one gives a warning and no settings.
void Open(const std::filesystem::path& file);

}  // namespace Settings
