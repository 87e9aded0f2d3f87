#include "hair/ribbon/RibbonOrder.h"

#include "engine/gfx/Mesh.h"
#include "engine/scene/Node.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/strand/Hair.h"

void RibbonOrder::Update(std::span<Hair* const> hairs, Mesh& mesh) {
    _wanted.clear();
    for (const Hair* hair : hairs) {
        const CustomLineRenderer& line = *hair->customLineRenderer;
        if (hair->isBackHair != _backHair || line.isInvisible) continue;
        const float depth = hair->GetNode().LocalPosition().z + line.Vertices().front().z;
        _wanted.push_back({depth, line.indexOffset});
    }
    // Far to near, or the edges would blend shadows over the soft edges of nearer locks. The cores are drawn the other
    // way round, so that the depth test spares the shading of the locks that they hide.
    std::ranges::sort(_wanted, {}, &Ribbon::depth);
    if (std::ranges::equal(_wanted, _shown, {}, &Ribbon::firstVertex, &Ribbon::firstVertex)) return;

    _shown.swap(_wanted);
    _triangles.clear();
    for (const Ribbon& ribbon : _shown) {
        const int end = ribbon.firstVertex + CustomLineRenderer::kMeshVertices;
        for (int from = ribbon.firstVertex, to = from + 2; to < end; from = to, to += 2) {
            _triangles.insert(_triangles.end(), {from, from + 1, to, to, from + 1, to + 1});
        }
    }
    mesh.SetTriangles(_triangles);
}
