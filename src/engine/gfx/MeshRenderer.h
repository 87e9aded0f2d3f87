#pragma once

#include <vector>

#include "engine/gfx/Renderer.h"

class MeshRenderer : public Renderer {
public:
    [[nodiscard]] Bounds WorldBounds() override;

    std::shared_ptr<Mesh> mesh;

protected:
    Drawable Prepare(const Camera& camera) override;
};

// A mesh that follows bones. It is skinned on the CPU, so there may be any number of them, and shaders get its
// positions in world space with an identity uModel. The renderer's own node does not move it, unless it has no bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer();

    [[nodiscard]] Bounds WorldBounds() override;
    // Takes the bones as they stand now for the mesh's rest pose, with the mesh in this node's space.
    void BindAtRest();
    // Writes the mesh as it is posed now, in this node's space: positions, first UVs and triangles.
    void Bake(Mesh& into);

    std::vector<Ref<Node>> bones;

protected:
    Drawable Prepare(const Camera& camera) override;

private:
    [[nodiscard]] bool IsSkinned() const;
    void Skin();

    std::shared_ptr<Mesh> _posed;
    std::vector<Mat4> _palette;
    std::vector<Vec3> _positions;
    uint64_t _skinnedInPass = 0;
};
