/*
 * Keeps a mesh of the text in step with the public fields. Both the bounds and the drawing go
 * through Refresh, which compares the fields with the setting last shown and sets the text again
 * only if they differ.
 */
#include "engine/text/TextRenderer.h"

#include "engine/gfx/Mesh.h"
#include "engine/scene/Node.h"

Bounds TextRenderer::WorldBounds() {
    Refresh();
    return _mesh->LocalBounds().Transformed(Model());
}

Drawable TextRenderer::Prepare(const Camera& /*camera*/) {
    Refresh();
    return {.mesh = _mesh.get(), .model = Model()};
}

void TextRenderer::Refresh() {
    const bool current = _shown && _shown->text == text && _shown->style == style && _shown->width == width &&
                         _shown->glyphPixels == glyphPixels;
    if (current) return;
    _shown = {text, style, width, glyphPixels};

    TextStyle applied = style;
    // Wrapping at a width of 0 would put every character on its own line.
    applied.wrap = style.wrap && width > 0.0f;
    // A line without height at y = 0, shifted so that the node is at its left end, middle or right
    // end, by alignment.
    const Rect line{-width * 0.5f * float(style.align), 0.0f, width, 0.0f};
    const SetText set = TextLayout::Set(text, applied, line, float(glyphPixels) / style.size);
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    set.Fill(*_mesh);
    overrides.SetTexture("_MainTex", set.texture);
}

// The reader's right is local -x.
Mat4 TextRenderer::Model() const {
    return GetNode().LocalToWorld() * ComposeMatrix({}, {}, {-1.0f, 1.0f, 1.0f});
}
