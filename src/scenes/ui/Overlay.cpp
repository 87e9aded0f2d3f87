/*
 * Hangs a full-view sheet, and the shape whose hole wipes it, on nodes under the GUI camera, so
 * both move with it. The sheet comes first, because the wipe is added to the sheet's node and
 * keeps pointers to its transition and to both cameras.
 */
#include "scenes/ui/Overlay.h"

#include "core/Layers.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "render/transitions/OverlayTransition.h"
#include "render/transitions/StencilOverlay.h"

namespace {

constexpr float kBeyondNearPlane = 0.1f;
constexpr float kShapeToViewHeight = 0.3f;  // at scale 1; fully open, it clears a portrait screen from any corner

MeshRenderer& AddSheet(Camera& camera, const char* name, float side, const char* material) {
    Node& node = camera.GetNode().AddChild(name, {0.0f, 0.0f, camera.nearPlane + kBeyondNearPlane});
    node.layer = Layers::Overlay;
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = Mesh::Quad(Vec2(side));
    renderer.material = Material::Load(material);
    return renderer;
}

}  // namespace

OverlayTransition& AddOverlay(Camera& guiCamera, const Color& tint) {
    guiCamera.layers |= LayerBit(Layers::Overlay);
    MeshRenderer& sheet = AddSheet(guiCamera, "Overlay", 1.0f, "materials/overlay#sheet");
    // Only the renderer is switched off. The node stays active, unlike the wipe's shape further
    // down, which is inactive as a whole.
    sheet.SetEnabled(false);
    auto& overlay = sheet.GetNode().Add<OverlayTransition>();
    overlay.SetColor(tint);
    return overlay;
}

StencilOverlay& AddShapedWipe(OverlayTransition& overlay, Camera& mainCamera, Camera& guiCamera) {
    // The same depth at which AddSheet places the shape, so the height is measured in the shape's
    // own plane. If the view is 10 units high there, the shape's side is 10 * 0.3 = 3 at scale 1.
    const float depth = guiCamera.nearPlane + kBeyondNearPlane;
    const float viewHeight =
        Distance(guiCamera.ViewportToWorld({0, 0, depth}), guiCamera.ViewportToWorld({0, 1, depth}));

    auto& wipe = overlay.GetNode().Add<StencilOverlay>();
    Node& shape = AddSheet(guiCamera, "WipeShape", viewHeight * kShapeToViewHeight, "materials/overlay#hole").GetNode();
    shape.SetActive(false);
    wipe.objects = {&shape};
    wipe.scaleCurve = Curve::Load("curves/ui#wipeScale");
    wipe.rotationCurve = Curve::Load("curves/ui#wipeRotation");
    wipe.mainCamera = &mainCamera;
    wipe.guiCamera = &guiCamera;
    wipe.overlay = &overlay;
    return wipe;
}
