/*
 * Stores the build's records as lines of text and reads them back. A "source" line opens a record,
 * and the lines after it add to that record until the next one. Input lines put the hash before
 * the path, since a path may hold spaces.
 */
#include "pipeline/Manifest.h"

#include <fmt/core.h>

#include <fstream>

#include "pipeline/Files.h"

namespace content {

Manifest LoadManifest(const std::filesystem::path& path) {
    Manifest manifest;
    Record orphan;
    // Takes whatever comes before the first source line, and is then dropped.
    Record* record = &orphan;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // One "key value" a line; the value may be empty (a source that no step builds) or hold spaces.
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        const size_t space = line.find(' ', start);
        // Without a space the count is huge, and substr stops at the end of the line.
        const std::string key = line.substr(start, space - start);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "source") record = &manifest[value];
        if (key == "step") record->step = value;
        if (key == "output") record->outputs.insert(value);
        if (key == "asset") record->assets.insert(value);
        if (key == "reference") record->references.insert(value);
        if (key == "input") {
            // "00000000000000ff art/a b.svg" gives 255 and "art/a b.svg": strtoull stops at the
            // first space, and the path is all that follows it.
            record->inputs[value.substr(value.find(' ') + 1)] = std::strtoull(value.c_str(), nullptr, 16);
        }
    }
    return manifest;
}

void SaveManifest(const std::filesystem::path& path, const Manifest& manifest) {
    std::string text;
    const auto addAll = [&text](std::string_view key, const std::set<std::string>& values) {
        for (const std::string& value : values) {
            text += fmt::format("  {} {}\n", key, value);
        }
    };
    // Maps and sets are sorted, so equal records give the same bytes.
    for (const auto& [source, record] : manifest) {
        text += fmt::format("source {}\n  step {}\n", source, record.step);
        for (const auto& [input, hash] : record.inputs) {
            text += fmt::format("  input {:016x} {}\n", hash, input);
        }
        addAll("output", record.outputs);
        addAll("asset", record.assets);
        addAll("reference", record.references);
    }
    WriteFile(path, text);
}

}  // namespace content
