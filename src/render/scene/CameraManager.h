#pragma once

#include "core/update/SubComponent.h"
#include "engine/math/Math.h"

// A scene's two cameras.
class CameraManager : public SubComponent {
public:
    // The salon's, or else the main menu's; null in other scenes.
    static Camera* SceneGuiCamera();

    void SetMainCamera(Camera* cam) { mainCamera = cam; }
    // The camera takes the parent's pose.
    void SetMainCameraParent(Node* parent);
    // The magnifier's camera while that is down, and otherwise the main one.
    [[nodiscard]] Camera* GetCurrentMakeupCamera() const;

    Camera* mainCamera = nullptr;
    Camera* guiCamera = nullptr;
};

namespace CameraExtensions {
// The point that `target` sees where, and as deep as, `camera` sees `pos`.
Vec3 Reproject(const Camera& camera, const Camera& target, const Vec3& pos);
}  // namespace CameraExtensions
