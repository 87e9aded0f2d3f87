/*
 * Picks the camera that fits the moment and carries points from one camera's view to another's.
 */
#include "render/scene/CameraManager.h"

#include "core/game/Game.h"
#include "core/util/NodeExtensions.h"
#include "engine/gfx/Camera.h"
#include "mainmenu/MainMenuManager.h"
#include "render/magnifier/ZoomManager.h"

Camera* CameraManager::SceneGuiCamera() {
    // A running game decides, even if its camera is null; the menu is not asked then.
    if (const Game* game = Game::Instance()) return game->cameraManager->guiCamera;
    const MainMenuManager* menu = MainMenuManager::Instance();
    return menu && menu->cameraManager ? menu->cameraManager->guiCamera : nullptr;
}

void CameraManager::SetMainCameraParent(Node* parent) {
    TransformExtensions::ParentAndReset(mainCamera->GetNode(), parent);
}

Camera* CameraManager::GetCurrentMakeupCamera() const {
    const ZoomManager* zoom = ZoomManager::Instance();
    return zoom && zoom->IsZooming() ? zoom->GetZoomCamera() : mainCamera;
}

Vec3 CameraExtensions::Reproject(const Camera& camera, const Camera& target, const Vec3& pos) {
    // The screen point's z carries the depth from one camera to the other.
    return target.ScreenToWorld(camera.WorldToScreen(pos));
}
