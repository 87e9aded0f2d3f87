/*
 * Lays text out into a mesh and keeps that until the text, style, box or scale differs from the
 * last ones used. The graphic's colour and shade aren't compared, as they go in with the tint at
 * each draw.
 */
#include "engine/ui/Label.h"

#include "engine/gfx/Mesh.h"

namespace Ui {

Label::Label(std::string shown, float size) : text(std::move(shown)), _mesh(std::make_shared<Mesh>()) {
    style.size = size;
    blocksPointer = false;
}

void Label::Draw(const Box& box, float groupAlpha, float pixelsPerUnit) {
    if (text.empty()) return;
    const Rect area = box.Area();
    const bool current = _shown.text == text && _shown.style == style && _shown.minSize == minSize &&
                         _shown.area == area && _shown.pixelsPerUnit == pixelsPerUnit;
    if (!current) {
        _shown = {text, style, minSize, area, pixelsPerUnit};
        const SetText set = TextLayout::Set(text, FittedStyle(area.Size()), area, pixelsPerUnit);
        set.Fill(*_mesh);
        _atlas = set.texture;
    }
    // Glyphs are sharp only on whole pixels.
    Mat4 toScreen = box.ToScreen();
    toScreen[3] = glm::round(toScreen[3]);
    Paint(*_mesh, _atlas, toScreen, groupAlpha);
}

float Label::PreferredHeight() const {
    return TextLayout::Measure(text, style, Box::Of(GetNode()).Size().x).y;
}

TextStyle Label::FittedStyle(Vec2 room) const {
    TextStyle fitted = style;
    // Tries one unit less at a time and lands exactly on the minimum: 30.5 with a minimum of 29
    // goes to 29.5, then 29. That size is used even if the text still doesn't fit.
    while (minSize > 0.0f && fitted.size > minSize) {
        const Vec2 needed = TextLayout::Measure(text, fitted, room.x);
        if (needed.x <= room.x && needed.y <= room.y) break;
        fitted.size = std::max(fitted.size - 1.0f, minSize);
    }
    return fitted;
}

}  // namespace Ui
