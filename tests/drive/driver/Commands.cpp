/*
 * Turns the words of a command into typed arguments and fills the table of basic commands. Each
 * entry reads its arguments by position and passes them to the Driver; state and stats also write
 * an answer. A missing or malformed argument throws a DriveError.
 */
#include "drive/driver/Commands.h"

#include <charconv>

#include "drive/driver/Driver.h"
#include "drive/driver/Monkey.h"
#include "engine/base/Time.h"

const std::string& Arguments::Text(size_t index) const {
    if (index >= _words.size()) throw DriveError("an argument is missing");
    return _words[index];
}

float Arguments::Number(size_t index) const {
    const std::string& text = Text(index);
    const char* end = text.data() + text.size();
    float value = 0.0f;
    // Trailing characters, as in 1.5x, leave the pointer short of the end. Empty text would pass
    // that check, and inf and nan parse, so both are ruled out separately.
    if (std::from_chars(text.data(), end, value).ptr != end || text.empty() || !std::isfinite(value)) {
        throw DriveError(text + " is no number");
    }
    return value;
}

void AddBasicCommands(Commands& commands) {
    commands["wait"] = [](Driver& driver, const Arguments& args, Json&) { driver.Wait(args.Number(0)); };
    commands["down"] = [](Driver& driver, const Arguments& args, Json&) {
        driver.Down(args.Integer(0), driver.Place(args.Text(1)));
    };
    commands["move"] = [](Driver& driver, const Arguments& args, Json&) {
        driver.Move(args.Integer(0), driver.Place(args.Text(1)));
    };
    commands["up"] = [](Driver& driver, const Arguments& args, Json&) { driver.Up(args.Integer(0)); };
    commands["tap"] = [](Driver& driver, const Arguments& args, Json&) { driver.Tap(driver.Place(args.Text(0))); };
    commands["stroke"] = [](Driver& driver, const Arguments& args, Json&) {
        // The first point is required, further ones are optional.
        std::vector<Vec2> path{driver.Place(args.Text(1))};
        for (size_t i = 2; i < args.Count(); ++i) {
            path.push_back(driver.Place(args.Text(i)));
        }
        driver.Stroke(args.Number(0), path);
    };
    commands["back"] = [](Driver& driver, const Arguments&, Json&) { driver.Back(); };
    commands["monkey"] = [](Driver& driver, const Arguments& args, Json&) {
        // The seed fills the upper 32 bits and the frame the lower, so monkeys started in
        // different frames differ, yet a repeated run gets the same numbers.
        Monkey(driver, driver.Options().seed << 32 | uint64_t(Time::Frame())).Play(args.Number(0));
    };
    commands["shot"] = [](Driver& driver, const Arguments& args, Json&) { driver.Shot(args.Text(0)); };
    commands["state"] = [](Driver& driver, const Arguments&, Json& answer) { answer = driver.State(); };
    commands["stats"] = [](Driver& driver, const Arguments&, Json& answer) { answer = driver.Stats(); };
}
