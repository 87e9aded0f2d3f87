#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace content {

// What building one source read and made.
struct Record {
    std::string step;                             // with its version
    std::map<std::string, std::uint64_t> inputs;  // a path that ends in / stands for that folder's listing
    std::set<std::string> outputs;
    std::set<std::string> assets;
    std::set<std::string> references;

    bool operator==(const Record&) const = default;
};

// The last build's records, by source path.
using Manifest = std::map<std::string, Record>;

// A missing manifest is empty, and lines that make no sense are passed over: the worst outcome is a rebuild.
Manifest LoadManifest(const std::filesystem::path& path);
void SaveManifest(const std::filesystem::path& path, const Manifest& manifest);

}  // namespace content
