/*
 * Draws a sprite with its own mesh or, after SetSliced, with a grid of nine parts whose border
 * keeps its width while the middle stretches.
 */
#include "engine/gfx/SpriteRenderer.h"

#include "engine/gfx/Mesh.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"

Bounds SpriteRenderer::WorldBounds() {
    const Bounds local = _sliced ? _sliced->LocalBounds() : sprite ? sprite->LocalBounds() : Bounds();
    return local.Transformed(GetNode().LocalToWorld());
}

void SpriteRenderer::SetSliced(Vec2 size, float border) {
    if (!sprite) return;
    if (!_sliced) _sliced = Mesh::Grid({}, 3, 3);

    // The four cuts along one axis, as fractions.
    const auto cut = [](int index, float inset) { return std::array{0.0f, inset, 1.0f - inset, 1.0f}[size_t(index)]; };
    // At most half, so a border too wide for the shape shrinks until the opposite cuts meet. For a
    // size of 2 and a border of 0.5 the cuts are 0, 0.25, 0.75 and 1.
    const Vec2 shapeInset = glm::min(Vec2(border) / glm::max(size, Vec2(1e-6f)), Vec2(0.5f));
    const Vec2 pictureInset = Vec2(border) / sprite->area.Size();
    std::array<Vec3, 16> positions;
    std::array<Vec2, 16> uvs;
    for (int i = 0; i < 16; ++i) {
        const int column = i % 4;
        const int row = i / 4;
        // x falls as the column rises, because the picture's right is local -x.
        positions[size_t(i)] = {(0.5f - cut(column, shapeInset.x)) * size.x, (cut(row, shapeInset.y) - 0.5f) * size.y,
                                0};
        uvs[size_t(i)] = {cut(column, pictureInset.x), cut(row, pictureInset.y)};
    }
    _sliced->SetPositions(positions);
    _sliced->SetUvs(0, uvs);
}

Drawable SpriteRenderer::Prepare(const Camera&) {
    static const Name kMainTex = "_MainTex";
    if (!sprite) return {};
    // Set at each Prepare, so a change of sprite shows at the next draw, and a "_MainTex" put into
    // overrides by hand is replaced.
    overrides.SetTexture(kMainTex, sprite->texture);
    return {.mesh = (_sliced ? _sliced : sprite->GetMesh()).get(),
            .model = GetNode().LocalToWorld(),
            .opaque = sprite->opaque && !material && tint.a >= 1.0f};
}
