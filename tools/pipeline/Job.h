#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline/Manifest.h"

namespace content {

// A step's view of the build while it works on one source. Whatever it reads through here is an input, and a change
// to any input runs it again. Jobs run side by side, each on one thread.
class Job {
public:
    Job(std::filesystem::path sourceDir, std::filesystem::path outDir, std::string source);

    // "art/tools/comb.svg" and "art/tools/comb".
    [[nodiscard]] const std::string& Source() const { return _source; }
    [[nodiscard]] std::string Name() const;

    // Paths are relative to the content folder.
    std::string Read() { return Read(_source); }
    std::string Read(const std::string& path);
    std::vector<std::string> List(const std::string& folder);

    // The path is relative to the output folder.
    void Write(const std::string& path, std::string_view bytes);
    // Where to put an output that a writer of its own makes. Its folder exists.
    std::filesystem::path Output(const std::string& path);

    // Declares a name that code and data may refer to.
    void Provide(const std::string& asset) { _record.assets.insert(asset); }

    // If the text has the form of an asset's name, that asset has to exist by the end of the build.
    void Mention(const std::string& text);

    [[nodiscard]] bool IsUpToDate(const Record& previous) const;
    [[nodiscard]] const Record& Result() const { return _record; }

private:
    [[nodiscard]] std::uint64_t HashOfInput(const std::string& path) const;

    std::filesystem::path _sourceDir;
    std::filesystem::path _outDir;
    std::string _source;
    Record _record;
};

}  // namespace content
