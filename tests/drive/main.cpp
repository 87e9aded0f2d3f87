/*
 * Runs the game from a script, taken from a file or standard input, and prints one JSON answer a
 * line. main turns the arguments into options, builds the driver and hands it to Play with the
 * stream. Once the arguments are accepted, the exit code is 0 when every command was carried out,
 * 1 when one failed or another exception ended the run, and 3 when the content cannot be read.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/driver/Driver.h"
#include "engine/assets/Assets.h"

namespace {

// As the game's own.
constexpr int kBadContent = 3;

// True when every command was carried out.
bool Play(Driver& driver, std::istream& script) {
    bool allOk = true;
    // Skipping white space before each line also swallows blank lines, so the driver is not given
    // an empty command.
    for (std::string line; std::getline(script >> std::ws, line);) {
        if (line.starts_with('#')) continue;
        const Json answer = driver.Execute(line);
        // A failed command does not stop the script; it is remembered for the exit code.
        allOk &= answer["ok"].Bool();
        // Flushes each answer, so a program that feeds commands through a pipe can read it before
        // sending the next.
        std::cout << answer.Dump() << std::endl;
    }
    return allOk;
}

}  // namespace

int main(int argc, char** argv) {
    using Developer = StartOptions::Developer;
    DriverOptions options;
    // The parser fills an array, which is copied back after parsing; without --size it still holds
    // the default.
    std::array size{options.size.x, options.size.y};
    std::string script;
    std::string developer;

    CLI::App arguments("Plays Snipvale from a script, with no display or sound device.");
    arguments.add_option("--data-dir", options.dataDir, "Where the game writes")->required();
    arguments.add_option("--size", size, "WIDTHxHEIGHT")->delimiter('x')->check(CLI::Range(16, 8192));
    arguments.add_option("--seed", options.seed, "Seed of the game's randomness");
    arguments.add_option("--locale", options.locale, "Such as de_DE");
    // The leading exclamation mark makes the flag store false, so giving it turns drawing off.
    arguments.add_flag("!--no-draw", options.draw, "Draw the screen only for a shot");
    arguments.add_flag("--developer{tools}", developer, "With the developer tools; =capture for the capture scene");
    arguments.add_option("script", script, "Commands, one a line; else standard input")->check(CLI::ExistingFile);
    CLI11_PARSE(arguments, argc, argv);
    options.size = {size[0], size[1]};
    // A bare --developer stores "tools", and so does any word but "capture" lead to the tools.
    if (!developer.empty()) options.start.developer = developer == "capture" ? Developer::Capture : Developer::Tools;

    try {
        Driver driver(options);
        std::ifstream file(script);
        return Play(driver, script.empty() ? std::cin : file) ? 0 : 1;
    } catch (const AssetError& error) {
        std::cerr << "snipvale-drive: the content cannot be read: " << error.what() << '\n';
        return kBadContent;
    } catch (const JsonError& error) {
        std::cerr << "snipvale-drive: the content cannot be read: " << error.what() << '\n';
        return kBadContent;
    } catch (const std::exception& error) {
        std::cerr << "snipvale-drive: " << error.what() << '\n';
        return 1;
    }
}
