#include "hair/ribbon/RibbonMeshRenderer.h"

#include "engine/scene/Node.h"

namespace {

// No strand reaches further from the head than this, so the vertices need not be measured.
constexpr float kReach = 2.5f;

Bounds AroundHead(const Node& node) {
    return {node.Position(), node.WorldScale() * Vec3(kReach, kReach, 0.1f)};
}

}  // namespace

Bounds RibbonMeshRenderer::WorldBounds() {
    return AroundHead(GetNode());
}

Bounds BackHairRenderer::WorldBounds() {
    return AroundHead(GetNode());
}

Drawable BackHairRenderer::Prepare(const Camera& camera) {
    if (!_ribbon.IsLive()) return {};
    Drawable drawable = _ribbon.Prepare(camera);
    drawable.mesh = mesh.get();
    return drawable;
}
