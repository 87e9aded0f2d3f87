/*
 * Reads, writes, lists and hashes files for the rest of the build, and turns failed reads and
 * writes into exceptions through Fail.
 */
#include "pipeline/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "pipeline/Error.h"

namespace content {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail("cannot read {}", path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // In the same folder, so that the rename below stays within one file system.
    const fs::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is buffered, so the check after it also catches a late write error,
    // while the old file is still in place.
    file.close();
    if (!file) Fail("cannot write {}", path.string());
    fs::rename(draft, path);
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Folders are walked in no fixed order, and the hash that Job takes of a listing must not
    // depend on it.
    std::ranges::sort(files);
    return files;
}

// FNV-1a.
std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) {
        hash = (hash ^ byte) * 0x100000001b3;
    }
    return hash;
}

}  // namespace content
