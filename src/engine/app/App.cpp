/*
 * Brings the engine's services up in a fixed order, runs the frame loop and takes everything down
 * again. The constructor opens the folders, then the window with its GL context, then the clock,
 * random numbers, scheduler and mixer. Step carries one frame through input, components, drawing
 * and clean-up, and Run paces Step until the quit flag is set. That flag, the frame rate and the
 * device facts are file-level variables that outlive an App, so the constructor sets them afresh.
 */
#include "engine/app/App.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/base/Guarded.h"
#include "engine/base/Process.h"
#include "engine/base/Settings.h"
#include "engine/base/Time.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/RetiredTextures.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/sound/Mixer.h"
#include "engine/task/Scheduler.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kFullFrameRate = 60;

std::atomic<bool> quitting = false;
// Whether an App is running. Something below it may call exit(): Xlib does when the display goes away. The static
// destructors would then tear down a world that still runs, so the program ends at once instead.
std::atomic<bool> running = false;
// Stays between 1 and kFullFrameRate, so Run can divide by it.
int targetFrameRate = kFullFrameRate;

// What ForgetAtEnd was given during this run.
Event<>& Forgetting() {
    static Event<> event;
    return event;
}

DeviceFacts device;

// An empty variable counts as unset. The encoding and modifier are cut off: "pt_BR.UTF-8" gives
// "pt_BR", and "C.UTF-8" gives "C", which becomes "en_US".
std::string UserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale(value, std::strcspn(value, ".@"));
        return locale == "C" || locale == "POSIX" ? "en_US" : locale;
    }
    return "en_US";
}

// Needs a current GL context for glGetString, so the window must be open. Memory is bytes shifted
// down to MiB: 2,097,152 pages of 4096 bytes give 8192. The processor count may be reported as 0
// when unknown, hence the floor of 1.
DeviceFacts ReadDeviceFacts(const AppOptions& options) {
    return {.graphicsName = reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            .memoryMb = int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20),
            .processorCount = std::max(1, int(std::thread::hardware_concurrency())),
            .locale = options.locale.empty() ? UserLocale() : options.locale};
}

void OpenFolders(const Folders& folders) {
    std::error_code error;
    if (!fs::is_directory(folders.content, error)) {
        throw std::runtime_error("The game's content is missing from " + folders.content.string());
    }
    Folders::Current() = folders;
    fs::create_directories(folders.data, error);
    // An existing folder is no error to create_directories, so write access is tested separately.
    // Unlike missing content, this is only logged and the game still starts.
    if (error || access(folders.data.c_str(), W_OK) != 0) {
        Log::Error("The data folder {} cannot be written, so nothing will be kept", folders.data.string());
    }
    Settings::Open(folders.data / "settings.json");
}

void EndAtOnceIfRunning() {
    if (running) std::_Exit(EXIT_FAILURE);
}

}  // namespace

App::App(const AppOptions& options) : _simulated(options.simulateFrom.has_value()) {
    Process::MapLargeBlocks();
    OpenFolders(options.folders);
    Window& window = Window::Open(options);
    if (!options.icon.empty())
        Guarded("The window's icon", [&] { window.SetIcon(Texture::Load(options.icon)->Pixels()); });
    device = ReadDeviceFacts(options);
    // The destructor of an earlier App in this process left this true, and Run would return at
    // once.
    quitting = false;
    targetFrameRate = kFullFrameRate;

    Time::Reset();
    if (_simulated) Time::Simulate(*options.simulateFrom);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    Scheduler::SetLockstep(_simulated);
    Mixer::Open(!_simulated);
    // Taken last, so that the time spent starting up is not part of the first frame's delta.
    _lastFrame = Clock::now();

    // A static, so the handler is registered once however many Apps the process makes. Exit
    // handlers run in reverse order with static destructors, so this one comes before those of
    // statics built earlier.
    [[maybe_unused]] static const int guard = std::atexit(EndAtOnceIfRunning);
    running = true;
}

// The order matters: components must still exist to hear of the quit, and settings are saved after
// they are gone so that changes made during their destruction are kept. The window's context
// outlives the App, so GL targets can still be released here.
App::~App() {
    running = false;
    quitting = true;
    World::SendQuit();
    World::Clear(true);
    Scheduler::Shutdown();
    Settings::Save();
    Mixer::Close();
    Scenes::Reset();
    Input::Reset();
    Graphics::ReleaseTargets();
    Screen::SetResolution({});
    Screen::SetAntialiasing(0);
    // The list is emptied before it is called, so the next App starts with none of these
    // callbacks.
    Guarded("The end of the program", std::exchange(Forgetting(), {}));
}

void App::Run() {
    Clock::time_point due = Clock::now();
    while (!quitting) {
        Step();
        // A late frame is not made up for: hurrying the next ones would speed up whatever counts frames.
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / targetFrameRate, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void App::Step(bool draw) {
    const Clock::time_point began = Clock::now();
    // Discards drawing time gathered outside a step, as by Screenshot, which would otherwise be
    // subtracted from this frame's simulation cost.
    Graphics::Pass::TakeElapsed();
    if (Scenes::Active().index < 0) Scenes::Update();

    World::BeginFrame();
    Time::Advance(NextDelta());
    // Events must arrive before Input::BeginFrame for this frame to see them. A simulated run
    // takes none from the window.
    if (!_simulated) Window::Get().PollEvents();
    Input::BeginFrame();
    Guarded("The mixer", [] { Mixer::Update(Time::UnscaledDelta()); });
    Guarded("The frame's beginning", FrameBegan());
    World::Step();
    Guarded("The end of the simulation", FrameSimulated());
    Draw(draw);
    Scheduler::RunEndOfFrame();
    World::FlushDestroyed();
    RetiredTextures::Step();
    Texture::Step();
    Scenes::Update();
    Settings::Save();

    _cost.total = Milliseconds(Clock::now() - began).count();
    // A frame of 12 ms with 5 ms of drawing leaves 7 ms. The sleep in Run is in neither figure.
    _cost.simulation = _cost.total - Graphics::Pass::TakeElapsed();
}

float App::NextDelta() {
    // Fixed whatever the target frame rate or the real time taken, so that runs can be repeated.
    if (_simulated) return 1.0f / kFullFrameRate;
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

void App::Draw(bool screenToo) {
    const Graphics::Pass pass;
    Graphics::DrawCameras(screenToo);
    if (screenToo) {
        Graphics::ScreenTarget().Bind();
        Guarded("The overlay", DrawOverlay());
    }
    if (_simulated) {
        glFinish();
    } else {
        Window::Get().Present(Graphics::ScreenTarget());
    }
    // The pictures that this frame read were decoded into holes of the heap, and their pages stay resident once freed.
    if (Texture::TakeLargeDecoding()) Process::ReleaseFreeHeap();
    Gl::ReleaseFinishedPasses();
}

Image App::Screenshot() {
    Draw(true);
    Image picture = Graphics::ScreenTarget().Read();
    // Blending can leave any alpha in the target, so the picture is made opaque.
    for (Color32& pixel : picture.pixels) {
        pixel.a = 255;
    }
    return picture;
}

void App::Quit() {
    quitting = true;
}

bool App::Quitting() {
    return quitting;
}

void App::SetPaused(bool paused) {
    World::SendPause(paused);
}

void App::SetTargetFrameRate(int framesPerSecond) {
    // 30 stays 30, 120 becomes 60, and 0 or a negative number restores 60.
    targetFrameRate = framesPerSecond > 0 ? std::min(framesPerSecond, kFullFrameRate) : kFullFrameRate;
}

int App::TargetFrameRate() {
    return targetFrameRate;
}

const DeviceFacts& App::Device() {
    return device;
}

std::string DeviceFacts::Language() const {
    return locale.substr(0, locale.find_first_of("_-"));
}

// Splits at the last separator, so "zh_Hant_TW" gives "TW", while Language splits at the first and
// gives "zh".
std::string DeviceFacts::Country() const {
    const size_t separator = locale.find_last_of("_-");
    return separator == locale.npos ? "" : locale.substr(separator + 1);
}

fs::path App::FindContent(std::string_view program) {
    std::error_code ignored;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = folder.parent_path() / "share" / program / "content";
    // For /usr/bin/game the installed folder is /usr/share/<program>/content. It is chosen only
    // when it exists and the one beside the executable does not; with neither, the latter is
    // returned unchecked.
    return !fs::exists(folder / "content", ignored) && fs::exists(installed, ignored) ? installed : folder / "content";
}

Event<>& App::FrameBegan() {
    static Event<> event;
    return event;
}

Event<>& App::FrameSimulated() {
    static Event<> event;
    return event;
}

Event<>& App::DrawOverlay() {
    static Event<> event;
    return event;
}

void App::ForgetAtEnd(void (*forget)()) {
    // Removing first keeps one entry for each function, however often it is registered.
    Forgetting().Remove(forget);
    Forgetting().Add(forget);
}
