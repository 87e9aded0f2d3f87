#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "scenes/Startup.h"

struct DriverOptions {
    std::filesystem::path dataDir;
    Int2 size{540, 960};
    uint64_t seed = 1;
    std::string locale = "en_US";
    bool draw = true;
    StartOptions start;
};

// A command that could not be carried out.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays the real game on a simulated clock, by fingers and the back key alone; see docs/driver.md.
// The game keeps process-wide state, so a process makes only one. Places are fractions of the window from its top left.
class Driver {
public:
    explicit Driver(const DriverOptions& options);
    ~Driver();

    // One line of a script. The answer has "ok", and "error" when that is false. What the game itself throws, such as
    // a JsonError about content that cannot be read, ends the game and passes on.
    Json Execute(const std::string& line);
    // The same for tests: lines apart by newlines or semicolons. Throws DriveError, and returns the last answer.
    Json Run(const std::string& script);

    void SetDrawing(bool draw) { _options.draw = draw; }
    void Step(int frames = 1);
    void Wait(float seconds);
    // Throws DriveError, saying what it waited for, after 30 s of game time.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);

    // Each is one event and then one frame.
    void Down(int finger, Vec2 place);
    void Move(int finger, Vec2 place);
    void Up(int finger);
    void Back();

    void Tap(Vec2 place);
    void Stroke(float seconds, const std::vector<Vec2>& path);
    // "x,y" or a name that is on screen now. Throws DriveError.
    [[nodiscard]] Vec2 Place(const std::string& text) const;

    void Shot(const std::filesystem::path& file);
    [[nodiscard]] Json State() const;
    // Since the last call.
    Json Stats();
    [[nodiscard]] const std::vector<std::string>& Errors() const { return _errors; }
    [[nodiscard]] const DriverOptions& Options() const { return _options; }
    [[nodiscard]] App& GetApp() { return *_app; }

private:
    void OnLog(LogLevel level, std::string_view message);

    DriverOptions _options;
    std::vector<std::string> _errors;
    std::vector<FrameCost> _costs;
    std::unique_ptr<App> _app;
    bool _gameFailed = false;
};
