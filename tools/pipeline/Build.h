#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct BuildOptions {
    std::filesystem::path sourceDir;
    std::filesystem::path outDir;
    std::vector<std::filesystem::path> scanDirs;  // C++ whose asset names are checked
};

struct BuildResult {
    int built = 0;
    int upToDate = 0;
    std::vector<std::string> errors;  // each starts with a file's name
};

// Brings the output folder up to date. A source that fails does not stop the others, and is tried again next time.
BuildResult Build(const BuildOptions& options);

}  // namespace content
