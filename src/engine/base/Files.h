#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files as strings of bytes. Safe from any thread; nothing here throws or logs.
namespace Files {

enum class Access { Everyone, OwnerOnly };

std::optional<std::string> Read(const std::filesystem::path& path);

// For files that need not outlast a crash. Makes missing folders. The result is false on success.
[[nodiscard]] std::error_code Write(const std::filesystem::path& path, std::string_view bytes);

// Writes beside the file, flushes, then renames, so a reader finds the old bytes or the new and never a mixture.
// Makes missing folders. The result is false on success and says why otherwise.
[[nodiscard]] std::error_code WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                                              Access access = Access::Everyone);

}  // namespace Files

// Where the program keeps things. Set once by the app, before any other thread runs.
struct Folders {
    std::filesystem::path content;   // built assets; read only
    std::filesystem::path data;      // lasts
    std::filesystem::path cache;     // may be cleared at any time
    std::filesystem::path pictures;  // the user's own

    // The user's XDG folders for a program of this name.
    static Folders ForUser(std::string_view program);
    // Everything below one folder.
    static Folders Below(const std::filesystem::path& root);

    static Folders& Current();
};
