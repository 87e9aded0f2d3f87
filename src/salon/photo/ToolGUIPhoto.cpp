/*
 * Turns a press on the camera icon into a photo. Press keeps the touch, FollowFinger watches it on
 * each station update, and a lift over the icon leads to ShowPhotoPreview, which plays "Capture".
 * From there the preview's clips call back: CapturePhoto renders and fills the prints,
 * SetReadyForPutAwayPhoto lets a tap put the print away, and AllowTouchesAgain ends the round.
 * _takingPhoto holds from the press to that end, _presentingPhoto only from the lift.
 */
#include "salon/photo/ToolGUIPhoto.h"

#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "devtools/panel/DebugGUI.h"
#include "engine/anim/StateAnimator.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "salon/photo/ToolPhoto.h"
#include "salon/tools/ToolManager.h"
#include "services/sdk/Facade.h"

namespace {

constexpr float kExtraTallCameraShift = 0.08f;
constexpr float kFingerRayLength = 10.0f;
constexpr float kTouchFade = 0.3f;

}  // namespace

void ToolGUIPhoto::Setup() {
    ToolGUI::Setup();
    _photoTool = &dynamic_cast<ToolPhoto&>(*_toolManager->ToolTypeToTool(ToolType::Photo));
    if (VoskSprout::Facade::AspectRatioType() == VoskSprout::DeviceAspectRatioType::ExtraTall) {
        Node& camera = _previewCamera->GetNode();
        // The shift is added to where the camera already stands, so a second Setup would move it
        // further.
        camera.SetLocalPosition(camera.LocalPosition() + kForward * kExtraTallCameraShift);
    }
    if (DebugGUI* debug = DebugGUI::Instance()) {
        debug->Button("ToggleWatermark", {this, &ToolGUIPhoto::ToggleWatermark});
    }
    Game::Instance()->photoGUI = this;
}

void ToolGUIPhoto::ToggleWatermark() {
    _photoTool->useWaterMark = !_photoTool->useWaterMark;
}

void ToolGUIPhoto::Press(STTouch* touch) {
    if (touch) {
        _toolGUItouch = touch;
        // The press itself counts as over the icon, so FollowFinger stays quiet until the finger
        // leaves it.
        _touchOverToolGUI = _takingPhoto = true;
        _photoPreviewAnimator->Play("OnTouchIn");
        AudioManager::PlayEffect(_photoTool->touchInSound);
    }
    ToolGUI::Press(touch);
}

void ToolGUIPhoto::OnStationUpdate() {
    ToolGUI::OnStationUpdate();
    if (_toolGUItouch) FollowFinger();
}

void ToolGUIPhoto::FollowFinger() {
    const bool over = collider->Raycast(_toolGUItouch->ToRay(), kFingerRayLength).has_value();
    if (_toolGUItouch->State == STTouchState::Release) {
        _toolGUItouch = nullptr;
        // _takingPhoto stays set, because the photo begins here. AllowTouchesAgain clears it.
        if (over) return OnReleaseTouch();
        _takingPhoto = false;
    }
    // Only a crossing of the edge plays anything. A finger that was over the icon at the last
    // update and lifts outside it still gets its touch-out here.
    if (over == std::exchange(_touchOverToolGUI, over)) return;
    _photoPreviewAnimator->CrossFade(over ? "OnTouchIn" : "OnTouchOut", kTouchFade);
    AudioManager::PlayEffect(over ? _photoTool->touchInSound : _photoTool->touchOutSound);
}

void ToolGUIPhoto::OnStationEnd() {
    ToolGUI::OnStationEnd();
    // Without a held finger there is nothing to undo, and a print that is already up keeps its
    // flags.
    if (!std::exchange(_toolGUItouch, nullptr)) return;
    _takingPhoto = _presentingPhoto = false;
    _photoPreviewAnimator->Play("OnTouchOut");
    AudioManager::PlayEffect(_photoTool->touchOutSound);
}

void ToolGUIPhoto::OnReleaseTouch() {
    // A second call while a print is up does nothing, so the overlay delegate is added once for
    // each photo.
    if (std::exchange(_presentingPhoto, true)) return;
    _canPutPhotoAway = false;
    ShowPhotoPreview();
}

void ToolGUIPhoto::ShowPhotoPreview() {
    SimplyTouch::Instance()->AddTouchDelegate({this, &ToolGUIPhoto::OnOverlayTouch}, STTouchPriority::photoOverlay);
    _photoPreviewAnimator->Play("Capture");
    AudioManager::PlayEffect(_photoTool->takePhotoSound);
}

void ToolGUIPhoto::TriggerCameraAnimation() {
    PlayAnimationIfExists(newToolAnimation, "takePhoto", AnimationPlayMode::PlayQueued);
    AudioManager::PlayEffect(_photoTool->printPolaroidSound);
    AudioManager::PlayEffect(_photoTool->polaroidBigAppearSound);
}

void ToolGUIPhoto::CapturePhoto() {
    _photoTool->CapturePhoto(*_captureCamera);
    for (Renderer* print : _photoRenders) {
        print->OwnMaterial().SetMainTexture(_photoTool->screenshot());
    }
}

void ToolGUIPhoto::OnOverlayTouch(TouchList& touches) {
    if (SimplyTouch::FilterTouch(touches, STTouchState::Release, false)) ClosePhotoPreview();
    // Emptying the list leaves nothing for the delegates that come after, even while the print
    // cannot be put away yet.
    touches.clear();
}

void ToolGUIPhoto::ClosePhotoPreview() {
    // The first tap uses up the flag, so more taps during "PutAway" do not start it again.
    if (std::exchange(_canPutPhotoAway, false)) HidePhotoPreview();
}

void ToolGUIPhoto::HidePhotoPreview() {
    _photoPreviewAnimator->Play("PutAway");
    AudioManager::PlayEffect(_photoTool->polaroidBigRemoveSound);
}

void ToolGUIPhoto::AllowTouchesAgain() {
    SimplyTouch::Instance()->RemoveTouchDelegate({this, &ToolGUIPhoto::OnOverlayTouch});
    _takingPhoto = _presentingPhoto = false;
}

void PhotoAnimationParticleEvents::PlayCameraReadyParticles() {
    cameraReadyParticles->Play();
}

void PhotoAnimationParticleEvents::PlayCameraFlashParticles() {
    cameraFlashParticles->Play();
}
