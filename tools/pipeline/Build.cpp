/*
 * Compares each source with the manifest of the previous run, rebuilds what changed on worker
 * threads, and settles the rest on one thread. The workers share only a counter and data they do
 * not change, and each outcome has its own slot. Once all of them have finished, stale outputs are
 * removed, the new manifest is saved and asset references are checked, since these steps need the
 * records of every source.
 */
#include "pipeline/Build.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "data/Json.h"
#include "pipeline/Error.h"
#include "pipeline/Files.h"
#include "pipeline/Job.h"
#include "pipeline/References.h"
#include "pipeline/Steps.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestName = ".manifest";

struct Outcome {
    Record record;
    std::string error;
    bool ran = false;
};

// Checked on every build, also for files that other steps read, since nothing else notices.
void RefuseKeysGivenTwice(const fs::path& path) {
    if (const std::optional<KeyGivenTwice> twice = FindKeyGivenTwice(ReadFile(path))) {
        Fail("the key \"{}\" is given twice in one object, on lines {} and {}", twice->key, twice->firstLine,
             twice->secondLine);
    }
}

// What the key check or the step throws comes back as text in the outcome, since an exception that
// left a worker thread would end the program.
Outcome BuildSource(const BuildOptions& options, const std::string& source, const Manifest& previous) {
    const Step* step = FindStep(source);
    if (!step) return {{}, "no step builds this kind of file", false};

    const std::string stamp = fmt::format("{}*{} {}", step->prefix, step->extension, step->version);
    const auto last = previous.find(source);
    try {
        if (source.ends_with(".json")) RefuseKeysGivenTwice(options.sourceDir / source);
        // An empty step name marks a file that is neither built nor up to date, and Build leaves
        // it out of both counts.
        if (!step->run) return {};
        Job job(options.sourceDir, options.outDir, source);
        if (last != previous.end() && last->second.step == stamp && job.IsUpToDate(last->second)) {
            return {last->second, "", false};
        }
        step->run(job);
        Record record = job.Result();
        record.step = stamp;
        return {std::move(record), "", true};
    } catch (const std::exception& error) {
        // Keeping what it made before spares an error for everything that refers to it. What it referred to was
        // read from a text that is gone, and the error alone says what is wrong with the text now.
        Record record = last != previous.end() ? last->second : Record{};
        // No stamp equals this, as each holds an asterisk, so the source is tried again on the
        // next build even if nothing changed.
        record.step = "failed";
        record.references.clear();
        return {std::move(record), error.what(), true};
    }
}

std::vector<Outcome> BuildAll(const BuildOptions& options, const std::vector<std::string>& sources,
                              const Manifest& previous) {
    std::vector<Outcome> outcomes(sources.size());
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Taking and advancing the index is one atomic operation, so no two workers get the
            // same source.
            for (size_t i = next++; i < sources.size(); i = next++) {
                outcomes[i] = BuildSource(options, sources[i], previous);
            }
        });
    }
    // Joins the threads. Without it the outcomes could be moved out to the caller while workers
    // still write to them.
    workers.clear();
    return outcomes;
}

void RemoveStaleOutputs(const fs::path& outDir, const Manifest& previous, const Manifest& current) {
    std::set<std::string> wanted;
    for (const auto& [source, record] : current) {
        wanted.insert(record.outputs.begin(), record.outputs.end());
    }
    for (const auto& [source, record] : previous) {
        for (const std::string& output : record.outputs) {
            // The wanted set spans all sources, so an output that passed from one source to
            // another stays.
            if (!wanted.contains(output)) fs::remove(outDir / output);
        }
    }
}

void CheckReferences(const BuildOptions& options, const Manifest& manifest, std::vector<std::string>& errors) {
    std::set<std::string> assets;
    for (const auto& [source, record] : manifest) {
        assets.insert(record.assets.begin(), record.assets.end());
    }
    const auto check = [&](const std::string& asset, const std::string& where) {
        if (!assets.contains(asset)) errors.push_back(fmt::format("{}: there is no asset {}", where, asset));
    };
    for (const auto& [source, record] : manifest) {
        for (const std::string& asset : record.references) {
            check(asset, (options.sourceDir / source).string());
        }
    }
    for (const fs::path& folder : options.scanDirs) {
        for (const std::string& file : ListFiles(folder)) {
            if (!file.ends_with(".cpp") && !file.ends_with(".h")) continue;
            for (const Reference& reference : FindReferencesInCode(ReadFile(folder / file))) {
                check(reference.asset, fmt::format("{}:{}", (folder / file).string(), reference.line));
            }
        }
    }
}

}  // namespace

BuildResult Build(const BuildOptions& options) {
    const Manifest previous = LoadManifest(options.outDir / kManifestName);
    const std::vector<std::string> sources = ListFiles(options.sourceDir);
    std::vector<Outcome> outcomes = BuildAll(options, sources, previous);

    BuildResult result;
    Manifest current;
    for (size_t i = 0; i < sources.size(); ++i) {
        Outcome& outcome = outcomes[i];
        if (!outcome.error.empty()) {
            result.errors.push_back(fmt::format("{}: {}", (options.sourceDir / sources[i]).string(), outcome.error));
        } else if (!outcome.record.step.empty()) {
            ++(outcome.ran ? result.built : result.upToDate);
        }
        current[sources[i]] = std::move(outcome.record);
    }
    // Comes before the save: if the run is cut off between the two, the old manifest still lists
    // the stale files and the next build removes them.
    RemoveStaleOutputs(options.outDir, previous, current);
    SaveManifest(options.outDir / kManifestName, current);
    // Covers sources that were up to date as well, so a missing asset is reported on every build
    // until it exists.
    CheckReferences(options, current, result.errors);
    return result;
}

}  // namespace content
