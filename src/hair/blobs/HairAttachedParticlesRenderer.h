#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

// The one mesh of all blobs, four vertices each, in world space.
class HairAttachedParticlesRenderer {
public:
    // Its node stands at the origin, under `parent`.
    HairAttachedParticlesRenderer(Node& parent, std::shared_ptr<Material> material, int maxParticles);
    HairAttachedParticlesRenderer(const HairAttachedParticlesRenderer&) = delete;
    ~HairAttachedParticlesRenderer();

    // `bounds` hold the blobs that are in use.
    void UpdateMesh(const Bounds& bounds);
    [[nodiscard]] bool enabled() const;
    void SetEnabled(bool enabled);

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    bool verticesDirty = true;
    bool uvsDirty = true;
    bool colorsDirty = true;

private:
    class BlobMeshRenderer;

    Ref<BlobMeshRenderer> _meshRenderer;
};
