#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/Texture.h"

// Ties Dear ImGui to the engine's fingers and drawing. Only the immediate-mode pass uses it.
class ImmediateContext {
public:
    static constexpr float kFontPixels = 32.0f;

    // Made on first use.
    static ImmediateContext& Get();
    ImmediateContext();
    ImmediateContext(const ImmediateContext&) = delete;
    ~ImmediateContext();

    void BeginFrame();
    // After a layer that threw, or forgot to end something.
    void CloseWhatIsOpen();
    void EndFrame();
    // The last frame's picture, as often as it is asked for.
    void Draw();

    // The library's name for a texture, which is held until the next frame.
    void* Hold(const std::shared_ptr<Texture>& texture);
    // Counts from 0 in each frame.
    int NextArea() { return _areas++; }

    // The open rows and columns, innermost last.
    struct Group {
        bool row = false;
        int items = 0;
    };
    std::vector<Group> groups;
    int widgets = 0;  // in the open area

private:
    std::shared_ptr<Texture> _font;
    std::vector<std::shared_ptr<Texture>> _held;
    Mesh _mesh;
    int _areas = 0;
};
