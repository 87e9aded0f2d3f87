/*
 * Turns the command line into options, starts the game with them and maps each outcome to an exit
 * code. DeclareOptions binds the parser to a CommandLine, so parsing fills that struct directly,
 * and Play then hands its parts to the app and the game. Errors travel as exceptions from any
 * depth up to main, which prints one line to stderr and returns the code.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "scenes/Startup.h"

namespace {

constexpr const char* kProgram = "snipvale";
// Kept apart from EXIT_FAILURE, so that a calling script can tell a mistyped option or unreadable
// content from other errors.
constexpr int kBadUsage = 2;
constexpr int kBadContent = 3;
constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

struct CommandLine {
    AppOptions app;
    StartOptions start;
    std::string dataDir;
};

Int2 ParseSize(const std::string& text) {
    Int2 size;
    char rest = 0;
    // The trailing %c catches leftovers: "540x960" reads two values and passes, while "540x960px"
    // reads three and fails. Five digits at most keep each number well within an int.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    if (!read || std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
        throw CLI::ValidationError("--size", fmt::format("'{}' is not WIDTHxHEIGHT with sides from {} to {}", text,
                                                         kSmallestSide, kLargestSide));
    }
    return size;
}

StartOptions::Developer ParseDeveloper(const std::string& text) {
    if (text == "capture") return StartOptions::Developer::Capture;
    // A bare --developer brings no text, which counts as tools.
    if (text == "tools" || text.empty()) return StartOptions::Developer::Tools;
    throw CLI::ValidationError("--developer", fmt::format("'{}' is neither 'tools' nor 'capture'", text));
}

void DeclareOptions(CLI::App& parser, CommandLine& into) {
    // As with most programs, an option given twice takes its last value, so that a line can override an alias.
    parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    parser.set_version_flag("--version", "Snipvale " SNIPVALE_VERSION, "Print the version and exit");
    parser.add_flag("--fullscreen", into.app.fullscreen, "Fill the screen");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { into.app.size = ParseSize(text); }, "The window's size (540x960)")
        ->type_name("WxH");
    parser.add_option("--data-dir", into.dataDir, "Keep saves, settings and pictures below this folder")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--developer", [&](const std::string& text) { into.start.developer = ParseDeveloper(text); },
            "Switch the developer tools on; =capture starts in the capture scene")
        ->expected(0, 1)
        ->type_name("[=capture]");
}

void Play(CommandLine& line) {
    line.app.title = "Snipvale";
    line.app.icon = "art/ui/app-icon";
    line.app.folders = line.dataDir.empty() ? Folders::ForUser(kProgram) : Folders::Below(line.dataDir);
    // Has to follow the line above, which replaces the whole folders value. The content is looked
    // up the same way with or without --data-dir.
    line.app.folders.content = App::FindContent(kProgram);
    App app(line.app);
    // The app is constructed first and outlives the game's run, as Run returns before it leaves
    // scope.
    StartGame(line.start);
    app.Run();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Snipvale, a hair salon for children.", kProgram);
    CommandLine line;
    try {
        DeclareOptions(parser, line);
        parser.parse(argc, argv);
        Play(line);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", kProgram, error.what());
        return kBadUsage;
    } catch (const AssetError& error) {
        fmt::print(stderr, "{}: the content cannot be read: {}\n", kProgram, error.what());
        return kBadContent;
    } catch (const JsonError& error) {
        fmt::print(stderr, "{}: the content cannot be read: {}\n", kProgram, error.what());
        return kBadContent;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", kProgram, error.what());
        return EXIT_FAILURE;
    }
}
