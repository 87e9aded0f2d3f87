/*
 * Maps the camera's aspect ratio to a range value and has the registered positioners adjust when
 * the shape or the debug value changes. OnFrame detects the change, and the positioners read the
 * new value back through GetAspectRangeValue.
 */
#include "render/layout/AspectManager.h"

#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "render/layout/AspectRatioPositioner.h"

void AspectManager::OnStart() {
    if (!mainCamera) mainCamera = Camera::Main();
    if (portraint) {
        // Portrait turns 1.3333 into 0.75 and 2.1 into about 0.476. The limits then run downwards,
        // but the tablet still maps to 0 and the phone to 1.
        _minAspect = 1.0f / _minAspect;
        _maxAspect = 1.0f / _maxAspect;
    }
    _cameraAspect = CameraAspect();
    debugRange = _prevDebugRange = GetAspectRangeValue();
}

void AspectManager::OnFrame() {
    // The new aspect is not stored here; GetAspectRangeValue does that when a positioner calls it.
    const bool reshaped = !Approximately(CameraAspect(), _cameraAspect);
    if (reshaped || (useDebug && debugRange != _prevDebugRange)) {
        for (size_t i = 0; i < _aspectPositioners.size(); ++i) {
            if (AspectRatioPositioner* positioner = _aspectPositioners[i]) positioner->DoTransformAdjustment();
        }
    }
    _prevDebugRange = debugRange;
}

float AspectManager::GetAspectRangeValue() {
    if (const float aspect = CameraAspect(); !Approximately(aspect, _cameraAspect)) {
        // Stored first because MeasuredRange reads it. A new shape also overwrites a debug value
        // set by hand.
        _cameraAspect = aspect;
        debugRange = MeasuredRange();
    }
    return useDebug ? debugRange : MeasuredRange();
}

void AspectManager::AssignAspectPositioner(AspectRatioPositioner* positioner) {
    _aspectPositioners.emplace_back(positioner);
}

float AspectManager::CameraAspect() const {
    const Camera* camera = mainCamera ? mainCamera.Get() : Camera::Main();
    return camera ? camera->Aspect() : Screen::Aspect();
}

float AspectManager::MeasuredRange() const {
    // In landscape, an aspect of 1.7778 gives 0.4445 / 0.7667, about 0.58.
    return InverseLerp(_minAspect, _maxAspect, _cameraAspect);
}
