#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/base/Event.h"
#include "engine/base/Files.h"
#include "engine/math/Math.h"

struct AppOptions {
    std::string title;
    std::string icon;  // an asset name, if any
    Int2 size{540, 960};
    bool fullscreen = false;
    Folders folders;
    std::string locale;  // such as "en_US"; the user's when empty
    std::optional<uint64_t> seed;

    // No display and no sound device; each frame takes exactly 1/60 s of a simulated clock, starting at this date.
    std::optional<std::chrono::system_clock::time_point> simulateFrom;
};

// What the machine is.
struct DeviceFacts {
    // The two halves of the locale: "pt" and "BR". The country may be empty.
    [[nodiscard]] std::string Language() const;
    [[nodiscard]] std::string Country() const;

    std::string graphicsName;
    int memoryMb = 0;
    int processorCount = 0;
    std::string locale;
};

// How long the last frame took, in milliseconds of real time.
struct FrameCost {
    double simulation = 0.0;  // the main thread, outside drawing
    double total = 0.0;
};

// The running program: window, clock and frame loop. One exists at a time, on the main thread.
// Register scenes and ask for the first one, then Run it or Step it.
class App {
public:
    // Throws std::runtime_error, with one line for the user, when there is no way to draw.
    explicit App(const AppOptions& options);
    App(const App&) = delete;
    // Tells the components that the program quits, destroys them and saves the settings.
    ~App();

    // Steps at the target frame rate until Quit.
    void Run();
    // One frame. Without `draw`, the screen's cameras are skipped; those that draw into textures are not.
    void Step(bool draw = true);
    // Draws the screen as things stand, and reads it.
    [[nodiscard]] Image Screenshot();
    [[nodiscard]] const FrameCost& LastFrameCost() const { return _cost; }

    // Ends the program after this frame. Safe from any thread.
    static void Quit();
    [[nodiscard]] static bool Quitting();

    // Tells every component. Frames go on: what a pause means is up to them.
    static void SetPaused(bool paused);
    static void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] static int TargetFrameRate();
    [[nodiscard]] static const DeviceFacts& Device();
    // The content folder beside the executable, or the installed one.
    [[nodiscard]] static std::filesystem::path FindContent(std::string_view program);

    // Raised when the frame's input is known and before any component is stepped: for the engine's own services.
    static Event<>& FrameBegan();
    // Raised after the last late frame of all and before the cameras draw: work that runs beside them starts here.
    static Event<>& FrameSimulated();
    // Raised with the screen as the target, after its cameras have drawn.
    static Event<>& DrawOverlay();
    // Calls `forget` once as this program ends, however often it is asked to, after its components are gone. For state
    // that lasts for a run, as the engine's own does, so that a program started later in the same process begins
    // afresh: each test starts one.
    static void ForgetAtEnd(void (*forget)());

private:
    [[nodiscard]] float NextDelta();
    void Draw(bool screenToo);

    bool _simulated;
    std::chrono::steady_clock::time_point _lastFrame;
    FrameCost _cost;
};
