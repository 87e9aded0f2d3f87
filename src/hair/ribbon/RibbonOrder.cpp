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
        _wanted.push_back({hair->GetNode().LocalPosition().z + line.Vertices().front().z, line.indexOffset});
    }
    std::ranges::sort(_wanted, std::greater(), &Ribbon::depth);
    if (std::ranges::equal(_wanted, _shown, {}, &Ribbon::firstVertex, &Ribbon::firstVertex)) return;

    _shown.swap(_wanted);
    _triangles.clear();
    for (const Ribbon& ribbon : _shown) {
        const int end = ribbon.firstVertex + CustomLineRenderer::kMeshVertices;
        for (int even = ribbon.firstVertex + 2; even < end; even += 2) {
            _triangles.insert(_triangles.end(), {even - 2, even - 1, even, even, even - 1, even + 1});
        }
    }
    mesh.SetTriangles(_triangles);
}
