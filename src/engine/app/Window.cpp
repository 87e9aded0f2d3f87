/*
 * Makes the SDL window and its OpenGL ES context, turns window events into Input calls, and shows
 * the finished picture. Open must come first, since the other methods use the window it creates.
 * Each PollEvents refreshes the pixel size and then drains the event queue. The left mouse button
 * acts as a finger, and holding Ctrl or Shift with it adds a second one, so that two-finger
 * gestures work with a mouse. Positions reach Input in the pixels of Screen, with y pointing up.
 */
#include "engine/app/Window.h"

#include <SDL.h>

#include "engine/app/App.h"
#include "engine/app/DisplayLink.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace {

constexpr int64_t kMouseKey = -1;
constexpr int64_t kCompanionKey = -2;
constexpr Int2 kSmallestWindow{200, 200};

// On a screen 960 pixels high the second finger lands 96 pixels to the left of the mouse.
Vec2 CompanionOffset() {
    constexpr float kFractionOfHeight = 0.1f;
    return {-kFractionOfHeight * float(Screen::Height()), 0.0f};
}

void ReportKey(SDL_Keycode code, bool down) {
    static const std::map<SDL_Keycode, Key> kKeys{{SDLK_a, Key::A},      {SDLK_d, Key::D}, {SDLK_q, Key::Q},
                                                  {SDLK_s, Key::S},      {SDLK_w, Key::W}, {SDLK_UP, Key::Up},
                                                  {SDLK_DOWN, Key::Down}};
    if (const auto found = kKeys.find(code); found != kKeys.end()) Input::SetKey(found->second, down);
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("Could not {}: {}", what, SDL_GetError()));
}

}  // namespace

Window& Window::Get() {
    static Window window;
    return window;
}

Window::~Window() = default;

Window& Window::Open(const AppOptions& options) {
    Window& window = Get();
    // A later App finds the window already made and reuses it, so its title, flags and window size
    // from the options are not applied again.
    if (!window._window) window.Create(options);
    // A simulated run keeps the size asked for, because its hidden window is made at
    // kSmallestWindow whatever the options say.
    window._size = options.size;
    if (!options.simulateFrom) SDL_GL_GetDrawableSize(window._window, &window._size.x, &window._size.y);
    return window;
}

void Window::Create(const AppOptions& options) {
    const bool hidden = options.simulateFrom.has_value();
    if (hidden) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // SDL can imitate a mouse from touches and touches from a mouse. With both handled in
    // PollEvents, one press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("open the display");
    // With no display SDL falls back on drawing unseen, which would look like a hang.
    if (!hidden && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        throw std::runtime_error("Could not open the display: there is none");
    }

    // These attributes count only if set before the window and its context are created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window only receives a copy of a finished picture, so it needs no depth buffer of its
    // own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const Int2 size = hidden ? kSmallestWindow : options.size;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) Fail("open an OpenGL ES 3.0 window");
    if (!SDL_GL_CreateContext(window)) Fail("make an OpenGL ES 3.0 context");
    // Stored only once the context exists too, so after a failure above the next Open tries again.
    _window = window;
    // Ends the program at once: a clean-up would run under the threads still at work, and could not draw or save.
    if (!hidden) {
        _display = std::make_unique<DisplayLink>(window, [] {
            Log::Error("The display has gone away");
            std::_Exit(EXIT_FAILURE);
        });
    }

    SDL_SetWindowMinimumSize(_window, kSmallestWindow.x, kSmallestWindow.y);
    // Adaptive sync comes first: a frame that misses the refresh is shown at once instead of
    // waiting for the next. Where that is refused, ordinary sync is used.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    Gl::Start();
}

void Window::PollEvents() {
    // Read every frame, so a resized window needs no event of its own.
    SDL_GL_GetDrawableSize(_window, &_size.x, &_size.y);
    // Catches Ctrl or Shift pressed or let go since the last frame while the mouse is held still.
    UpdateCompanion();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A view into the event's union, meaningful only in the finger cases below.
        const SDL_TouchFingerEvent& touch = event.tfinger;
        switch (event.type) {
            case SDL_QUIT: App::Quit(); break;
            case SDL_APP_WILLENTERBACKGROUND: App::SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: App::SetPaused(false); break;
            case SDL_FINGERDOWN: Input::Press(touch.fingerId, FromFractions(touch.x, touch.y)); break;
            case SDL_FINGERMOTION: Input::Move(touch.fingerId, FromFractions(touch.x, touch.y)); break;
            case SDL_FINGERUP: Input::Lift(touch.fingerId); break;
            case SDL_MOUSEMOTION: MoveMouse(FromMouse(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                _mouse = FromMouse(event.button.x, event.button.y);
                Input::Press(kMouseKey, *_mouse);
                UpdateCompanion();
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                // Must be cleared before UpdateCompanion, which then sees no mouse and lifts the
                // second finger as well.
                _mouse.reset();
                Input::Lift(kMouseKey);
                UpdateCompanion();
                break;
            case SDL_KEYUP:
                ReportKey(event.key.keysym.sym, false);
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) Input::ReleaseBack();
                break;
            case SDL_KEYDOWN:
                // A held key repeats its down event; only the first counts.
                if (event.key.repeat) break;
                ReportKey(event.key.keysym.sym, true);
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) Input::PressBack();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::SendFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) World::SendFocus(false);
                break;
            default: break;
        }
    }
}

Vec2 Window::FromFractions(float x, float y) const {
    // SDL measures y from the top. On a 540 by 960 screen, (0.5, 0.25) becomes (270, 720).
    return Vec2(x, 1.0f - y) * Screen::Size();
}

// Mouse events come in window points, which differ from pixels on a high-density display, so they
// are divided by the window's size in points. Clamping keeps a drag that leaves the window at its
// edge.
Vec2 Window::FromMouse(int x, int y) const {
    Int2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    return FromFractions(Clamp01(float(x) / float(points.x)), Clamp01(float(y) / float(points.y)));
}

void Window::MoveMouse(Vec2 position) {
    // With the button up there is no finger to move, so hovering is ignored.
    if (!_mouse) return;
    _mouse = position;
    Input::Move(kMouseKey, position);
    // An Anchor finger stays where it was pressed, so moving the mouse changes the distance
    // between the two as in a pinch. A Parallel one keeps its offset, as in a two-finger drag.
    if (_companion == Companion::Parallel) Input::Move(kCompanionKey, position + CompanionOffset());
}

// Ctrl wins when both keys are held. Without a pressed mouse the wanted state is None, so _mouse
// is set wherever it is read below. A change of kind lifts the old finger before pressing the new
// one at the mouse's present place.
void Window::UpdateCompanion() {
    const SDL_Keymod keys = _mouse ? SDL_GetModState() : KMOD_NONE;
    const Companion wanted = keys & KMOD_CTRL    ? Companion::Anchor
                             : keys & KMOD_SHIFT ? Companion::Parallel
                                                 : Companion::None;
    if (wanted == _companion) return;
    if (_companion != Companion::None) Input::Lift(kCompanionKey);
    if (wanted != Companion::None) Input::Press(kCompanionKey, *_mouse + CompanionOffset());
    _companion = wanted;
}

// The picture may differ in size from the window, as after Screen::SetResolution, so both sizes
// are passed to the copy.
void Window::Present(RenderTexture& picture) {
    Gl::CopyFramebuffer(picture.Resolved(), {picture.Width(), picture.Height()}, 0, _size);
    Gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(_window);
}

void Window::SetLandscape(bool landscape) {
    if (landscape == (_size.x > _size.y)) return;
    Int2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    SDL_SetWindowSize(_window, points.y, points.x);
    // Swapped here so that Screen reports the new shape at once, before the next PollEvents reads
    // the real size.
    std::swap(_size.x, _size.y);
}

void Window::SetIcon(const Image& icon) {
    Image upright = icon.Flipped();
    // The surface borrows the pixels without copying them, so `upright` must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(upright.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}
