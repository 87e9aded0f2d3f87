/*
 * Supplies the bounds and drawables of plain and skinned meshes. A plain mesh is placed by its
 * node's matrix, while a skinned one is blended on the CPU into `_posed`, in world space. Bounds,
 * baking and drawing all go through Skin, which works once a pass, and without usable bones
 * drawing and bounds fall back to the plain path.
 */
#include "engine/gfx/MeshRenderer.h"

#include "engine/gfx/Graphics.h"
#include "engine/gfx/Mesh.h"
#include "engine/scene/Node.h"

Bounds MeshRenderer::WorldBounds() {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetNode().LocalToWorld());
}

Drawable MeshRenderer::Prepare(const Camera&) {
    return {.mesh = mesh.get(), .model = GetNode().LocalToWorld()};
}

SkinnedMeshRenderer::SkinnedMeshRenderer() : _posed(std::make_shared<Mesh>()) {}

Bounds SkinnedMeshRenderer::WorldBounds() {
    if (!IsSkinned()) return MeshRenderer::WorldBounds();
    Skin();
    // The posed positions are in world space already, so these local bounds are world bounds.
    return _posed->LocalBounds();
}

// Needs a mesh and no empty bone. The poses are stored in the mesh, so other renderers that share
// it get them too.
void SkinnedMeshRenderer::BindAtRest() {
    mesh->bindPoses.clear();
    for (const Ref<Node>& bone : bones) {
        // Read right to left: from mesh space to world, then into the bone's space.
        mesh->bindPoses.push_back(bone->WorldToLocal() * GetNode().LocalToWorld());
    }
}

void SkinnedMeshRenderer::Bake(Mesh& into) {
    if (!mesh) return into.Clear();
    if (IsSkinned()) {
        Skin();
        const Mat4 toLocal = GetNode().WorldToLocal();
        for (size_t i = 0; i < _positions.size(); ++i) {
            // Reads `_posed`, not `_positions`: Skin may have returned early, leaving an earlier
            // bake's local positions here.
            _positions[i] = TransformPoint(toLocal, _posed->Positions()[i]);
        }
    }
    into.SetPositions(IsSkinned() ? _positions : mesh->Positions());
    into.SetUvs(0, mesh->Uvs());
    into.SetTriangles(mesh->Triangles());
}

Drawable SkinnedMeshRenderer::Prepare(const Camera& camera) {
    if (!IsSkinned()) return MeshRenderer::Prepare(camera);
    Skin();
    return {.mesh = mesh.get(), .positionsFrom = _posed.get()};
}

bool SkinnedMeshRenderer::IsSkinned() const {
    // Skin indexes bind poses by bone and weights by vertex without checks, so both must be long
    // enough.
    return mesh && !bones.empty() && mesh->bindPoses.size() >= bones.size() &&
           mesh->boneWeights.size() >= mesh->Positions().size();
}

void SkinnedMeshRenderer::Skin() {
    const uint64_t pass = Graphics::Pass::Current();
    // Bones moved after the first call in a pass show only in the next. A pass of 0 skins every
    // time.
    if (std::exchange(_skinnedInPass, pass) == pass && pass != 0) return;

    _palette.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const Node* bone = bones[i];
        // An empty bone slot moves its vertices with the renderer's node instead.
        _palette[i] = bone ? bone->LocalToWorld() * mesh->bindPoses[i] : GetNode().LocalToWorld();
    }

    const std::vector<Vec3>& rest = mesh->Positions();
    _positions.resize(rest.size());
    for (size_t vertex = 0; vertex < rest.size(); ++vertex) {
        const BoneWeights& influence = mesh->boneWeights[vertex];
        Vec3 posed;
        for (size_t i = 0; i < influence.bones.size(); ++i) {
            const auto bone = size_t(influence.bones[i]);
            // A negative bone index becomes huge as size_t and is skipped too. The remaining
            // weights are not rescaled.
            if (influence.weights[i] == 0.0f || bone >= _palette.size()) continue;
            posed += TransformPoint(_palette[bone], rest[vertex]) * influence.weights[i];
        }
        _positions[vertex] = posed;
    }
    // Also drops the cached bounds and flags the positions for upload.
    _posed->SetPositions(_positions);
}
