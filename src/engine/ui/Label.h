#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Ui {

// Text in a box. Fingers pass through it unless it is told otherwise.
class Label : public Graphic {
public:
    explicit Label(std::string shown = {}, float size = Font::kSize);

    void Draw(const Box& box, float groupAlpha, float pixelsPerUnit) override;
    // What the text needs at its box's width.
    [[nodiscard]] float PreferredHeight() const;

    std::string text;
    TextStyle style;
    float minSize = 0.0f;  // when above 0, the text shrinks as far as this to fit its box

private:
    struct Setting {
        std::string text;
        TextStyle style;
        float minSize = 0.0f;
        Rect area;
        float pixelsPerUnit = 0.0f;
    };

    [[nodiscard]] TextStyle FittedStyle(Vec2 room) const;

    Setting _shown;
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Texture> _atlas;
};

}  // namespace Ui
