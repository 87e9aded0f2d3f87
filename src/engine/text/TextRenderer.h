#pragma once

#include <string>

#include "engine/gfx/Renderer.h"
#include "engine/text/TextLayout.h"

// Text in the scene. Like a sprite, it lies in the xy plane, reads properly from +z, and is coloured with `tint`.
// The style's size is in metres, and its alignment and anchor say which part of the text stands on the node.
class TextRenderer : public Renderer {
public:
    explicit TextRenderer(std::string shown = {}, float size = 0.1f) : text(std::move(shown)) { style.size = size; }

    [[nodiscard]] Bounds WorldBounds() override;

    std::string text;
    TextStyle style;
    float width = 0.0f;    // wraps at this many metres; 0 for never
    int glyphPixels = 48;  // best about the height of the em on the screen

protected:
    Drawable Prepare(const Camera& camera) override;

private:
    struct Setting {
        std::string text;
        TextStyle style;
        float width;
        int glyphPixels;
    };

    void Refresh();
    [[nodiscard]] Mat4 Model() const;

    std::optional<Setting> _shown;
    std::shared_ptr<Mesh> _mesh;
};
