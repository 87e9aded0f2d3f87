/*
 * Loads sprites from art layers, tests touches against the ink mask or else the spans, and builds
 * from those same spans the mesh that draws the picture.
 */
#include "engine/gfx/Sprite.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Mesh.h"

Sprite::Sprite(std::shared_ptr<Texture> picture, Vec2 size)
    : Sprite(std::move(picture), Rect{-size.x / 2, -size.y / 2, size.x, size.y}) {}

std::shared_ptr<Sprite> Sprite::Load(std::string_view name) {
    const auto [file, layer] = Assets::Split(name);
    const std::shared_ptr<Sprite> sprite = Art::Load(file)->GetLayer(layer).sprite;
    if (!sprite) throw AssetError(fmt::format("The layer {} is only a marker", name));
    return sprite;
}

bool Sprite::TouchesInk(float across, float down) const {
    // down must stay below 1 because it becomes a row index directly, while across may be 1, since
    // the column is clamped.
    if (across < 0.0f || across > 1.0f || down < 0.0f || down >= 1.0f) return false;
    if (!inkMask.empty()) {
        const size_t cells = inkMask.size();
        const auto column = std::min(size_t(across * float(cells)), cells - 1);
        // With 64 cells, across 0 reads bit 63, and across 1 is clamped to column 63, which is bit
        // 0.
        return (inkMask[size_t(down * float(cells))] >> (cells - 1 - column) & 1) != 0;
    }
    if (spans.empty()) return true;
    const Vec2 span = spans[size_t(down * float(spans.size()))];
    return across >= span.x && across <= span.y;
}

const std::shared_ptr<Mesh>& Sprite::GetMesh() {
    // The mesh is built once, so later changes to area, spans or tileWidth do not reach it.
    if (_mesh) return _mesh;
    const std::vector<Vec2> bands = spans.empty() ? std::vector{Vec2(0.0f, 1.0f)} : spans;
    // An area 6 wide with a tileWidth of 2 shows the texture three times.
    const float repeats = tileWidth > 0.0f ? area.width / tileWidth : 1.0f;

    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    for (size_t band = 0; band < bands.size(); ++band) {
        if (bands[band].x >= bands[band].y) continue;
        const int first = int(positions.size());
        for (const size_t edge : {band + 1, band}) {
            const float v = 1.0f - float(edge) / float(bands.size());
            for (const float u : {bands[band].x, bands[band].y}) {
                // u runs against x, as the sprite's right is local -x: u 0 lands on the far edge,
                // area.x + area.width.
                positions.emplace_back(area.x + area.width * (1.0f - u), area.y + area.height * v, 0.0f);
                uvs.emplace_back(u * repeats, v);
            }
        }
        triangles.insert(triangles.end(), {first, first + 2, first + 3, first, first + 3, first + 1});
    }
    _mesh = std::make_shared<Mesh>();
    _mesh->SetPositions(positions);
    _mesh->SetUvs(0, uvs);
    _mesh->SetTriangles(triangles);
    return _mesh;
}
