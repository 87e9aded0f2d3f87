/*
 * Records what a step reads, writes, provides and mentions while it builds one source, and tells
 * from an earlier record whether that work can be skipped. Inputs are kept as path and hash.
 * IsUpToDate only compares and records nothing, so it can be asked before the step runs on the
 * same job.
 */
#include "pipeline/Job.h"

#include <algorithm>

#include "pipeline/Files.h"
#include "pipeline/References.h"

namespace content {

namespace fs = std::filesystem;

Job::Job(fs::path sourceDir, fs::path outDir, std::string source)
    : _sourceDir(std::move(sourceDir)), _outDir(std::move(outDir)), _source(std::move(source)) {
    // Recorded up front, so that the source counts as an input even if its step never reads it.
    _record.inputs[_source] = HashOfInput(_source);
}

std::string Job::Name() const {
    return fs::path(_source).replace_extension().generic_string();
}

std::string Job::Read(const std::string& path) {
    std::string bytes = ReadFile(_sourceDir / path);
    _record.inputs[path] = Hash(bytes);
    return bytes;
}

std::vector<std::string> Job::List(const std::string& folder) {
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    _record.inputs[prefix] = HashOfInput(prefix);
    std::vector<std::string> files = ListFiles(_sourceDir / prefix);
    for (std::string& file : files) {
        file.insert(0, prefix);
    }
    return files;
}

void Job::Write(const std::string& path, std::string_view bytes) {
    WriteFile(_outDir / path, bytes);
    _record.outputs.insert(path);
}

// The output is noted before the file exists. If the writer never makes it, IsUpToDate finds it
// absent and the step runs again.
fs::path Job::Output(const std::string& path) {
    _record.outputs.insert(path);
    fs::create_directories((_outDir / path).parent_path());
    return _outDir / path;
}

void Job::Mention(const std::string& text) {
    if (IsAssetName(text)) _record.references.insert(text);
}

bool Job::IsUpToDate(const Record& previous) const {
    const auto unchanged = [this](const auto& input) { return HashOfInput(input.first) == input.second; };
    const auto present = [this](const std::string& output) { return fs::exists(_outDir / output); };
    // The source test turns away an empty record, for which both all_of calls would be true.
    return previous.inputs.contains(_source) && std::ranges::all_of(previous.inputs, unchanged) &&
           std::ranges::all_of(previous.outputs, present);
}

std::uint64_t Job::HashOfInput(const std::string& path) const {
    const fs::path fullPath = _sourceDir / path;
    // 0 stands for a missing file, while an empty one gets the nonzero start value of Hash.
    if (!path.ends_with('/')) return fs::exists(fullPath) ? Hash(ReadFile(fullPath)) : 0;
    std::string listing;
    for (const std::string& file : ListFiles(fullPath)) {
        listing += file + '\n';
    }
    return Hash(listing);
}

}  // namespace content
