/*
 * Moves the menu camera between two ends of a path and lets its gaze sway. Tick brings _moveTime
 * closer to its target and Place turns it into a position and a direction, while JumpTo skips the
 * journey.
 */
#include "mainmenu/start/CameraMainMenuMovement.h"

#include "core/device/LockFilterManager.h"
#include "core/inject/VoskInjector.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "mainmenu/MainMenuManager.h"
#include "render/scene/CameraManager.h"
#include "services/sdk/Facade.h"

namespace {

constexpr Vec3 kExtraTallOffset{0.015f, 0.0f, -0.7f};
constexpr float kFarPlane = 40.0f;
constexpr float kExtraTallFarPlane = 42.0f;
// For graphics whose depth buffer is coarse.
constexpr float kCoarseFarPlane = 20.0f;
constexpr float kCoarseFarPlaneAtBook = 5.5f;

}  // namespace

void CameraMainMenuMovement::Setup() {
    _mainCam = MainMenuManager::Instance()->cameraManager->mainCamera;
    _hasTegraProblems = Vosk::Inject::VoskInjector::Resolve<LockFilterManager>()->hasTegraProblems;

    const bool extraTall = VoskSprout::Facade::AspectRatioType() == VoskSprout::DeviceAspectRatioType::ExtraTall;
    _mainCam->GetNode().SetLocalPosition(extraTall ? kExtraTallOffset : Vec3());
    _mainCam->farPlane = extraTall ? kExtraTallFarPlane : kFarPlane;
}

void CameraMainMenuMovement::Tick() {
    _moveTime = MoveTowards(_moveTime, _moveTimeTarget, Time::Delta() * cameraMoveSpeed);
    // Wraps from 1 back to 0, so the bob curves have to end where they begin or the view jumps.
    _bobTime = Repeat(_bobTime + Time::Delta() * bobTimeSpeed, 1.0f);
    if (_hasTegraProblems) {
        // Replaces the far plane from Setup. A shorter range leaves finer depth steps, and the
        // shortest is used only once the camera has arrived at 1.
        _mainCam->farPlane = Approximately(_moveTime, 1.0f) ? kCoarseFarPlaneAtBook : kCoarseFarPlane;
    }
    Place();
}

void CameraMainMenuMovement::JumpTo(float progress) {
    // Both are set, or the next tick would move the camera back towards the old target.
    _moveTime = _moveTimeTarget = progress;
    Place();
}

void CameraMainMenuMovement::Place() const {
    const Vec3 bob = Vec3(xBobMoveCurve.Evaluate(_bobTime), yBobMoveCurve.Evaluate(_bobTime), 0.0f) * bobAreaMultiplier;
    // The position comes first, because LookAt aims from it. The bob shifts only the point looked
    // at, not the camera.
    mainCameraPivot->SetPosition(cameraFromTo.GetPosition(_moveTime));
    mainCameraPivot->LookAt(lookAtFromTo.GetPosition(_moveTime) + bob, cameraFromTo.GetUpwards(_moveTime));
}
