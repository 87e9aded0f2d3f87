#include "render/scene/CameraManager.h"

#include "core/util/NodeExtensions.h"
#include "engine/gfx/Camera.h"
#include "render/magnifier/ZoomManager.h"

void CameraManager::SetMainCameraParent(Node* parent) {
    TransformExtensions::ParentAndReset(mainCamera->GetNode(), parent);
}

Camera* CameraManager::GetCurrentMakeupCamera() const {
    const ZoomManager* zoom = ZoomManager::Instance();
    return zoom && zoom->IsZooming() ? zoom->GetZoomCamera() : mainCamera;
}

Vec3 CameraExtensions::Reproject(const Camera& camera, const Camera& target, const Vec3& pos) {
    return target.ScreenToWorld(camera.WorldToScreen(pos));
}
