#pragma once

#include "core/touch/STTouch.h"
#include "salon/tools/ToolGUI.h"

class ToolPhoto;

// The camera. A press readies it, and lifting the finger on it takes a photo, whose print fills the screen and takes
// every touch until it has been put away.
class ToolGUIPhoto : public ToolGUI {
public:
    void Setup() override;
    void Press(STTouch* touch) override;
    void OnStationUpdate() override;
    void OnStationEnd() override;

    // Only once the print is fully shown.
    void ClosePhotoPreview();
    [[nodiscard]] bool takingPhoto() const { return _takingPhoto; }
    [[nodiscard]] bool presentingPhoto() const { return _presentingPhoto; }

    // For the preview's clips. "PutAway" must end with AllowTouchesAgain.
    void OnReleaseTouch();
    void TriggerCameraAnimation();
    void CapturePhoto();
    void ShowPhotoPreviewGUI() {}  // the print has no buttons to show
    void SetReadyForPutAwayPhoto() { _canPutPhotoAway = true; }
    void AllowTouchesAgain();

    Camera* _captureCamera = nullptr;
    Camera* _previewCamera = nullptr;
    std::vector<Renderer*> _photoRenders;
    StateAnimator* _photoPreviewAnimator = nullptr;  // "OnTouchIn", "OnTouchOut", "Capture" and "PutAway"

private:
    void FollowFinger();
    void ShowPhotoPreview();
    void HidePhotoPreview();
    void OnOverlayTouch(TouchList& touches);
    void ToggleWatermark();

    ToolPhoto* _photoTool = nullptr;
    STTouch* _toolGUItouch = nullptr;
    bool _touchOverToolGUI = false;
    bool _canPutPhotoAway = false;
    bool _takingPhoto = false;
    bool _presentingPhoto = false;
};

// Lets the preview's clips set off the camera's particles.
class PhotoAnimationParticleEvents : public Component {
public:
    void PlayCameraReadyParticles();
    void PlayCameraFlashParticles();

    ParticleSystem* cameraReadyParticles = nullptr;
    ParticleSystem* cameraFlashParticles = nullptr;
};
