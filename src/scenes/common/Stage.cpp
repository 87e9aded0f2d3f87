/*
 * Sets up what scenes share: cameras, touch, sound and tuning curves. The camera functions build
 * on AddCamera, which sets the direction and background, and then choose projection, layers and
 * order. Touch and sound keep pointers to the main camera, so it has to exist first and outlive
 * them.
 */
#include "scenes/common/Stage.h"

#include "core/Layers.h"
#include "core/game/AnimationCurveManager.h"
#include "core/sound/SimplyAudio.h"
#include "core/touch/SimplyTouch.h"
#include "engine/base/Json.h"
#include "engine/gfx/Camera.h"

namespace {

constexpr float kFlatCameraDistance = 5.0f;
constexpr int kGuiCameraOrder = 10;
constexpr int kEffectSources = 16;
constexpr int kLoopSources = 10;

Camera& AddCamera(Node& parent, const char* name, const Vec3& localPosition) {
    Node& node = parent.AddChild(name, localPosition);
    // Half a turn about y, so that it looks along -z.
    node.SetLocalEuler({0.0f, 180.0f, 0.0f});
    auto& camera = node.Add<Camera>();
    camera.clearColor = kPlum;
    return camera;
}

}  // namespace

Camera& AddMainCamera(Node& parent, const Vec3& localPosition) {
    Camera& camera = AddCamera(parent, "Main Camera", localPosition);
    camera.isMain = true;
    // Gui and Overlay are left out, because the GUI camera draws them.
    camera.layers = LayerBit(Layers::Default) | LayerBit(Layers::Character) | LayerBit(Layers::Accessory) |
                    LayerBit(Layers::ToolIcon) | LayerBit(Layers::ItemMenu) | LayerBit(Layers::Magnifier) |
                    LayerBit(Layers::Effects);
    return camera;
}

Camera& AddFlatCamera(Node& parent, const char* name) {
    Camera& camera = AddCamera(parent, name, kForward * kFlatCameraDistance);
    camera.orthographic = true;
    // The size is half the height of the view: 2.237 gives 1.1185.
    camera.orthographicSize = kGuiViewHeight / 2.0f;
    return camera;
}

Camera& AddGuiCamera(Node& parent) {
    Camera& camera = AddFlatCamera(parent, "GUI Camera");
    // Keeps the colours already drawn, while old depth cannot hide the interface.
    camera.clearMode = Camera::ClearMode::DepthOnly;
    camera.layers = LayerBit(Layers::Gui) | LayerBit(Layers::Overlay);
    camera.order = kGuiCameraOrder;
    return camera;
}

void AddTouchAndSound(Camera& mainCamera) {
    Node::Create("SimplyTouch").Add<SimplyTouch>().MainCamera = &mainCamera;

    auto& player = Node::Create("SimplyAudio").Add<SimplyAudio>();
    player.mainCamera = &mainCamera;
    player.EffectSrcCount = kEffectSources;
    player.LoopSrcCount = kLoopSources;
}

AnimationCurveManager& AddTuningCurves(Node& node) {
    auto& curves = node.Add<AnimationCurveManager>();
    curves.Read(Json::Load("curves/tuning"));
    return curves;
}
