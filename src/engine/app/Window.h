#pragma once

#include <memory>
#include <optional>

#include "engine/Forward.h"
#include "engine/math/Math.h"

class DisplayLink;
struct AppOptions;
struct SDL_Window;

// The window, its GL context and its events. GL objects belong to the context and some are kept in statics, so it is
// made once and lasts as long as the process.
class Window {
public:
    // Throws std::runtime_error when there is no way to draw.
    static Window& Open(const AppOptions& options);
    static Window& Get();
    ~Window();

    // In pixels.
    [[nodiscard]] Int2 Size() const { return _size; }
    // Feeds Input, and passes on focus and quit.
    void PollEvents();
    void Present(RenderTexture& picture);
    // Swaps its width and height if need be.
    void SetLandscape(bool landscape);
    void SetIcon(const Image& icon);

private:
    // The finger that Ctrl or Shift adds to the mouse's.
    enum class Companion { None, Anchor, Parallel };

    void Create(const AppOptions& options);
    [[nodiscard]] Vec2 FromFractions(float x, float y) const;
    [[nodiscard]] Vec2 FromMouse(int x, int y) const;
    void MoveMouse(Vec2 position);
    void UpdateCompanion();

    SDL_Window* _window = nullptr;
    Int2 _size;
    std::optional<Vec2> _mouse;  // while its button is down
    Companion _companion = Companion::None;
    std::unique_ptr<DisplayLink> _display;  // for a window that is seen
};
