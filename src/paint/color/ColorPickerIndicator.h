#pragma once

#include <optional>

#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

class AnimationCurveManager;

// The knob of a colour picker. It chases the finger, swelling and stretching on the way. Its local y faces the camera.
class ColorPickerIndicator : public Component {
public:
    // In every frame in which it is dragged.
    void OnTouchUpdate(const Vec3& targetPos);
    void UpdateTargetPosition(const Vec3& targetPos);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // Returns the way it moved.
    Vec3 Move(float deltaTime);
    void AnimateScale();
    Vec3 Stretch(const Vec3& move, float deltaTime);
    void ShrinkWhileLeaving(float deltaTime);

    const AnimationCurveManager* _curves = nullptr;
    std::optional<Plane> _interactionPlane;  // from the first touch on
    Vec3 _targetPosition;                    // in the picker's space, so that it shrinks away with the picker
    float _updateLogicTime = 0.0f;
    bool _draggingDectector = false;
    bool _dragging = false;
    const Curve* _scaleTouchAnimationCurve = nullptr;
    float _extraScaleDueToMovingLerp = 0.0f;
    float _scaleAnimationStartTime = 0.0f;
    float _scaleAtStartOfAnimation = 1.0f;
    float _scaleTarget = 1.0f;
    float _originalScale = 1.0f;
    float _currentScale = 1.0f;
    float _leavingTime = 0.0f;
    float _disappearScale = 1.0f;
};
