#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AspectRatioPositioner;

// Turns the screen's shape into one number, from 0 on a 4:3 tablet to 1 on a 2.1:1 phone.
class AspectManager : public Component {
public:
    float GetAspectRangeValue();
    void AssignAspectPositioner(AspectRatioPositioner* positioner);

    Ref<Camera> mainCamera;  // the scene's main camera when left empty
    bool portraint = false;  // the scene is laid out for portrait
    bool useDebug = false;   // debugRange stands in for the measured value
    float debugRange = 0.0f;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    [[nodiscard]] float CameraAspect() const;
    [[nodiscard]] float MeasuredRange() const;

    float _cameraAspect = 0.0f;
    std::vector<Ref<AspectRatioPositioner>> _aspectPositioners;
    // A tablet's and a long phone's, turned round at the start for a portrait scene.
    float _minAspect = 1.3333f;
    float _maxAspect = 2.1f;
    float _prevDebugRange = 0.0f;
};
