#pragma once

#include "engine/gfx/Renderer.h"

// Draws a sprite, whose texture is "_MainTex" whatever the material says. Colour it with `tint`.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> shown) : sprite(std::move(shown)) {}

    [[nodiscard]] Bounds WorldBounds() override;

    // Stretches the sprite's middle to this size, centred on the node, and leaves `border` at each edge as it is.
    void SetSliced(Vec2 size, float border);

    std::shared_ptr<Sprite> sprite;

protected:
    Drawable Prepare(const Camera& camera) override;

private:
    std::shared_ptr<Mesh> _sliced;
};
