/*
 * Builds one mesh with room for a fixed number of quads and hands its changes to the engine. A
 * caller writes to the public arrays, raises the matching dirty flag and calls UpdateMesh, which
 * uploads the flagged channels alone. The triangles are laid down once, in the constructor, and
 * nothing is drawn until SetEnabled turns the renderer on.
 */
#include "hair/blobs/HairAttachedParticlesRenderer.h"

#include "core/Layers.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/Node.h"

// The mesh's own bounds would take in the unused quads, and sort it wrongly.
class HairAttachedParticlesRenderer::BlobMeshRenderer : public MeshRenderer {
public:
    [[nodiscard]] Bounds WorldBounds() override { return bounds; }

    Bounds bounds;
};

HairAttachedParticlesRenderer::HairAttachedParticlesRenderer(Node& parent, std::shared_ptr<Material> material,
                                                             int maxParticles)
    : vertices(size_t(4 * maxParticles)), uvs(vertices.size()), colors(vertices.size()) {
    std::vector<int> triangles;
    // Corners 2 and 3 are the shared diagonal, with 0 and 1 on either side of it: the second quad
    // gets 6, 7, 4 and 7, 6, 5.
    for (int first = 0; first < 4 * maxParticles; first += 4) {
        triangles.insert(triangles.end(), {first + 2, first + 3, first, first + 3, first + 2, first + 1});
    }
    Node& node = parent.AddChild("HairAttachedParticleRenderer");
    node.SetPosition({});
    node.layer = Layers::Character;
    _meshRenderer = &node.Add<BlobMeshRenderer>();
    _meshRenderer->material = std::move(material);
    _meshRenderer->mesh = std::make_shared<Mesh>();
    _meshRenderer->mesh->SetTriangles(triangles);
    _meshRenderer->SetEnabled(false);
    // The dirty flags start out true, so this uploads all three channels at full size.
    UpdateMesh({});
}

HairAttachedParticlesRenderer::~HairAttachedParticlesRenderer() {
    if (_meshRenderer) _meshRenderer->GetNode().Destroy();
}

void HairAttachedParticlesRenderer::UpdateMesh(const Bounds& bounds) {
    Mesh& mesh = *_meshRenderer->mesh;
    if (std::exchange(verticesDirty, false)) mesh.SetPositions(vertices);
    if (std::exchange(uvsDirty, false)) mesh.SetUvs(0, uvs);
    if (std::exchange(colorsDirty, false)) mesh.SetColors(colors);
    // Replaced on each call, whatever the flags say, so the caller has to pass current bounds even
    // when no channel changed.
    _meshRenderer->bounds = bounds;
}

bool HairAttachedParticlesRenderer::enabled() const {
    return _meshRenderer && _meshRenderer->Enabled();
}

void HairAttachedParticlesRenderer::SetEnabled(bool enabled) {
    if (_meshRenderer) _meshRenderer->SetEnabled(enabled);
}
