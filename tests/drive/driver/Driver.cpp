/*
 * Runs the game frame by frame and lets script lines act on it. Execute looks up a line's first
 * word in a shared table of commands, and the command calls back into the driver. Touches, the
 * back key and waits all advance the game through Step, which also gathers frame costs and
 * remembers when the game itself has thrown. Places stay window fractions until just before they
 * are handed to Input, where they become pixels with y turned over.
 */
#include "drive/driver/Driver.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "drive/driver/Commands.h"
#include "drive/driver/GameView.h"
#include "drive/driver/GateView.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Image.h"
#include "engine/input/Input.h"

namespace {

constexpr float kFramesPerSecond = 60.0f;
// 1800 frames, the 30 s of game time after which WaitUntil gives up.
constexpr int kPatienceFrames = 30 * 60;
constexpr int kTapFrames = 3;
// Apart from those that scripts number themselves.
constexpr int kOwnFinger = 1000;

Vec2 ToPixels(Vec2 place) {
    return Vec2(place.x, 1.0f - place.y) * Screen::Size();
}

// Measures the path in pixels, so the finger keeps an even speed in a window that is not square.
// With legs of 100 and 300 pixels, a fraction of 0.5 leaves 200: the first leg takes 100, and the
// point lies a third of the way along the second. The path must not be empty.
Vec2 PointAlong(const std::vector<Vec2>& path, float fraction) {
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) {
        length += Distance(ToPixels(path[i - 1]), ToPixels(path[i]));
    }
    float left = length * fraction;
    for (size_t i = 1; i < path.size(); ++i) {
        const float leg = Distance(ToPixels(path[i - 1]), ToPixels(path[i]));
        // The strict comparison passes over a leg of no length, which would otherwise divide by
        // zero.
        if (left < leg) return Lerp(path[i - 1], path[i], left / leg);
        left -= leg;
    }
    return path.back();
}

// Takes its own copy because it sorts. The index is cut down, not rounded: of 11 frames, p50 reads
// index 5, p99 index 9 and max index 10. Without frames all three are 0.
Json Spread(std::vector<FrameCost> costs, double FrameCost::*part) {
    std::ranges::sort(costs, {}, part);
    const auto at = [&](double fraction) {
        const double value = costs.empty() ? 0.0 : costs[size_t(fraction * double(costs.size() - 1))].*part;
        return std::round(value * 1000.0) / 1000.0;
    };
    return Json::Object({{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1.0)}});
}

double ResidentMegabytes() {
    long total = 0, resident = 0;
    // The file counts in pages, with the resident set second. If it cannot be read, the result is
    // 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return std::round(double(resident * sysconf(_SC_PAGE_SIZE)) / (1 << 20) * 10.0) / 10.0;
}

const Commands& AllCommands() {
    // Built once, on first use. Each command is handed its driver when it is called.
    static const Commands commands = [] {
        Commands all;
        AddBasicCommands(all);
        AddGameCommands(all);
        return all;
    }();
    return commands;
}

}  // namespace

Driver::Driver(const DriverOptions& options) : _options(options) {
    using namespace std::chrono;
    AppOptions app{.size = options.size, .folders = Folders::Below(options.dataDir), .locale = options.locale};
    app.folders.content = App::FindContent("snipvale");
    app.seed = options.seed;
    // A bright morning of the real year, which the grown-ups' gate asks about.
    app.simulateFrom = sys_days(year_month_day(floor<days>(system_clock::now())).year() / June / 15) + 10h + 8min;

    // Hooked up before the game is made, so that errors logged while it starts are kept too.
    Log::AddHook({this, &Driver::OnLog});
    _app = std::make_unique<App>(app);
    StartGame(options.start);
}

Driver::~Driver() {
    // The game goes first, so what it logs while shutting down still reaches OnLog, and the hook
    // is removed before the members it writes to are destroyed.
    _app.reset();
    Log::RemoveHook({this, &Driver::OnLog});
}

Json Driver::Execute(const std::string& line) {
    std::istringstream stream(line);
    std::string word;
    stream >> word;
    Json result = Json::Object({{"ok", true}});
    try {
        if (!AllCommands().contains(word)) throw DriveError("there is no command " + word);
        Json answer;
        AllCommands().at(word)(*this, Arguments({std::istream_iterator<std::string>(stream), {}}), answer);
        // Copied only after the command has returned, so one that throws leaves no half-made
        // answer in the result.
        for (const auto& [key, value] : answer.Members()) {
            result.Set(key, value);
        }
    } catch (const std::exception& error) {
        // No command can go on in a game that has ended.
        if (_gameFailed) throw;
        result.Set("ok", false).Set("error", error.what());
    }
    return result;
}

Json Driver::Run(const std::string& script) {
    std::string lines = script;
    std::ranges::replace(lines, ';', '\n');
    std::istringstream stream(lines);
    Json answer;
    // Skipping white space first drops indentation and empty lines, so "a;; b;" runs two commands.
    // The first that fails stops the rest.
    for (std::string line; std::getline(stream >> std::ws, line);) {
        answer = Execute(line);
        if (!answer["ok"].Bool()) throw DriveError(line + ": " + answer["error"].String());
    }
    return answer;
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // This throw does not set _gameFailed, so Execute reports it as an ordinary failed
        // command.
        if (App::Quitting()) throw DriveError("the game has quit");
        try {
            _app->Step(_options.draw);
        } catch (...) {
            // Lets Execute tell a broken game from a failed command. It is not reset, so every
            // later failure passes on as well.
            _gameFailed = true;
            throw;
        }
        _costs.push_back(_app->LastFrameCost());
    }
}

void Driver::Wait(float seconds) {
    Step(RoundToInt(seconds * kFramesPerSecond));
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds costs no game
    // time.
    for (int waited = 0; !condition(); ++waited) {
        if (waited == kPatienceFrames) throw DriveError(fmt::format("waited in vain for {}", what));
        Step();
    }
}

void Driver::Down(int finger, Vec2 place) {
    Input::Press(finger, ToPixels(place));
    Step();
}

void Driver::Move(int finger, Vec2 place) {
    Input::Move(finger, ToPixels(place));
    Step();
}

void Driver::Up(int finger) {
    Input::Lift(finger);
    Step();
}

void Driver::Back() {
    Input::PressBack();
    Input::ReleaseBack();
    Step();
}

// The finger is down for the frame in Down and three more, and Up adds the frame of the lift: five
// in all.
void Driver::Tap(Vec2 place) {
    Down(kOwnFinger, place);
    Step(kTapFrames);
    Up(kOwnFinger);
}

void Driver::Stroke(float seconds, const std::vector<Vec2>& path) {
    // At least one move, so the division below is defined and even a stroke of no duration goes to
    // the end of its path. A stroke of 0.4 s makes 24 moves.
    const int frames = std::max(RoundToInt(seconds * kFramesPerSecond), 1);
    Down(kOwnFinger, path.front());
    for (int frame = 1; frame <= frames; ++frame) {
        Move(kOwnFinger, PointAlong(path, float(frame) / float(frames)));
    }
    Up(kOwnFinger);
}

Vec2 Driver::Place(const std::string& text) const {
    // Text with a comma is read as two numbers and not looked up as a name. Arguments parses them,
    // so a malformed number throws DriveError.
    if (const size_t comma = text.find(','); comma != text.npos) {
        const Arguments parts({text.substr(0, comma), text.substr(comma + 1)});
        return {parts.Number(0), parts.Number(1)};
    }
    const GameView::Places places = GameView::FindPlaces();
    if (!places.contains(text)) throw DriveError(text + " is not on screen");
    return places.at(text);
}

void Driver::Shot(const std::filesystem::path& file) {
    const std::error_code error = Files::WriteAtomically(file, _app->Screenshot().EncodePng());
    if (error) throw DriveError(fmt::format("could not write {}: {}", file.string(), error.message()));
}

Json Driver::State() const {
    Json places = Json::Object();
    for (const auto& [name, place] : GameView::FindPlaces()) {
        places.Set(name, Json::Array({place.x, place.y}));
    }
    Json errors = Json::Array();
    for (const std::string& error : _errors) {
        errors.Push(error);
    }
    return Json::Object({{"scene", GameView::SceneName()},
                         {"station", GameView::StationName()},
                         {"tool", GameView::ToolName()},
                         {"gate", GateView::Describe()},
                         {"track", GameView::TrackName()},
                         {"places", places},
                         {"errors", errors}});
}

Json Driver::Stats() {
    // Taking the list leaves an empty one behind, so the next call counts only later frames.
    const std::vector<FrameCost> costs = std::exchange(_costs, {});
    return Json::Object({{"frames", int(costs.size())},
                         {"simMs", Spread(costs, &FrameCost::simulation)},
                         {"frameMs", Spread(costs, &FrameCost::total)},
                         {"rssMb", ResidentMegabytes()}});
}

void Driver::OnLog(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) _errors.emplace_back(message);
}
