/*
 * Reads the command line, builds the content folder into the output folder and reports the result.
 * Errors go to stderr and the counts to stdout, and the exit code is 1 if the build lists an error
 * or throws.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "art/ContactSheet.h"
#include "pipeline/Build.h"

int main(int argc, char** argv) {
    std::string sourceDir;
    std::string outDir;
    std::vector<std::string> scanDirs;
    std::string contactSheet;

    CLI::App app("Turns Snipvale's content into the files that the game loads.");
    app.add_option("SOURCE_DIR", sourceDir, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUT_DIR", outDir, "Where the built assets go")->required();
    app.add_option("--scan", scanDirs, "Check the assets named by the C++ here")->check(CLI::ExistingDirectory);
    app.add_option("--contact-sheet", contactSheet, "Draw all art into this PNG");
    // Returns from main by itself on bad arguments or --help, so nothing is built then.
    CLI11_PARSE(app, argc, argv);

    try {
        const content::BuildResult result = content::Build({sourceDir, outDir, {scanDirs.begin(), scanDirs.end()}});
        for (const std::string& error : result.errors) {
            fmt::print(stderr, "error: {}\n", error);
        }
        fmt::print("Content: built {}, {} up to date\n", result.built, result.upToDate);
        // Runs even if the build listed errors; the exit code still tells of them.
        if (!contactSheet.empty()) content::UpdateContactSheet(outDir, contactSheet);
        return result.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
