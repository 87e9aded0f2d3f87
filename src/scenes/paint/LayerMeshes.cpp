/*
 * Replaces a drawing layer's sprite with a mesh, either a ring bent from a one-row grid or a plain
 * rectangle, and carries the sprite's texture over to it. The mesh is built from the sprite's area
 * before the sprite is cleared.
 */
#include "scenes/paint/LayerMeshes.h"

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kRingSegments = 32;

const Rect& AreaOf(const Node& layer) {
    return layer.Get<SpriteRenderer>()->sprite->area;
}

MeshRenderer& ShowLayerOn(Node& layer, std::shared_ptr<Mesh> mesh) {
    SpriteRenderer& sprite = *layer.Get<SpriteRenderer>();
    MeshRenderer& renderer = layer.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.overrides.SetTexture("_MainTex", sprite.sprite->texture);
    // Cleared last, after its texture has been read, so that the layer isn't drawn twice. A layer
    // can be converted only once, as AreaOf needs the sprite.
    sprite.sprite = nullptr;
    return renderer;
}

}  // namespace

std::shared_ptr<Mesh> RingMesh(float innerRadius, float outerRadius, const Rect& area) {
    const std::shared_ptr<Mesh> mesh = Mesh::Grid({0.0f, 0.0f, 1.0f, 1.0f}, kRingSegments, 1);
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    for (const Vec2& along : mesh->Uvs()) {
        const float angle = along.x * 2.0f * kPi;
        // The grid's u runs round the ring and its v from the inner to the outer radius: u = 0
        // lies at the top, u = 0.25 at -x.
        const Vec2 point = Vec2(-std::sin(angle), std::cos(angle)) * Lerp(innerRadius, outerRadius, along.y);
        positions.emplace_back(point, 0.0f);
        uvs.push_back(Vec2(area.Max().x - point.x, point.y - area.y) / area.Size());
    }
    mesh->SetPositions(positions);
    mesh->SetUvs(0, uvs);
    return mesh;
}

MeshRenderer& ShowLayerOnRing(Node& layer, float innerRadius, float outerRadius) {
    return ShowLayerOn(layer, RingMesh(innerRadius, outerRadius, AreaOf(layer)));
}

MeshRenderer& ShowLayerOnQuad(Node& layer) {
    return ShowLayerOn(layer, Mesh::Grid(AreaOf(layer), 1, 1));
}
