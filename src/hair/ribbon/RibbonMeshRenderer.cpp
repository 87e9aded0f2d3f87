#include "hair/ribbon/RibbonMeshRenderer.h"

#include "engine/gfx/Material.h"
#include "engine/scene/Node.h"

namespace {

// No strand reaches further from the head than this, so the vertices need not be measured.
constexpr float kReach = 2.5f;

Bounds AroundHead(const Node& node) {
    return {node.Position(), node.WorldScale() * Vec3(kReach, kReach, 0.1f)};
}

}  // namespace

RibbonMeshRenderer::RibbonMeshRenderer() {
    overrides.SetFloat("_EdgeSide", 1.0f);
}

Bounds RibbonMeshRenderer::WorldBounds() {
    return AroundHead(GetNode());
}

BackHairRenderer::BackHairRenderer(RibbonMeshRenderer& ribbon) : _ribbon(ribbon) {
    overrides.SetFloat("_EdgeSide", -1.0f);
}

Bounds BackHairRenderer::WorldBounds() {
    return AroundHead(GetNode());
}

Drawable BackHairRenderer::Prepare(const Camera& camera) {
    return _ribbon.IsLive() ? _ribbon.Prepare(camera) : Drawable();
}
