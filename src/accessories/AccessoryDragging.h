#pragma once

#include "core/touch/STTouch.h"
#include "engine/base/Ref.h"

class Accessory;
class AccessoryManager;
class AnimationCurveManager;
class ToolGUIAccessoryPlacer;

// The drag of one accessory at a time: one finger carries it on a plane in front of the character, and a second
// scales and turns it. When the first lifts, it sticks or falls.
class AccessoryDragging {
public:
    // How far above the finger an item ends up, so that the finger does not hide it.
    static constexpr float verticalTouchOffset = 0.3f;
    static constexpr float verticalTouchOffsetFromBox = 0.5f;
    static constexpr float verticalTouchOffsetEyelash = 0.15f;

    AccessoryDragging(AccessoryManager& owner, const AnimationCurveManager& curves)
        : _accessoryManager(owner), _curves(curves) {}

    [[nodiscard]] Accessory* draggedAccessory() const { return _accessory; }

    void OnGrabFromBox(Accessory& item, STTouch& finger, ToolGUIAccessoryPlacer& box);
    void OnDragStart(Accessory& item, STTouch& finger, bool isFromBox);
    void OnDragUpdate(const TouchList& touches);
    void OnSecondTouchStart(const TouchList& touches);
    // True when the item stuck.
    bool OnDragEnd(bool cancelledDrag);

    // Between the first two fingers: in pixels, and in degrees clockwise.
    static float FingerDistance(const TouchList& touches);
    static float FingerAngle(const TouchList& touches);

private:
    static constexpr float kNotRunning = -kInfinity;

    [[nodiscard]] float TargetDepth() const;
    [[nodiscard]] Vec3 FingerPoint(const STTouch& finger) const;
    void RiseOutOfBox(const Vec3& fingerPoint);
    [[nodiscard]] float StepGrabLift();
    void Pinch(const TouchList& touches);
    void SpendMovementBudget(const STTouch& finger);
    [[nodiscard]] bool IsDeliberate() const;
    bool Release(Accessory& item, bool cancelledDrag);

    AccessoryManager& _accessoryManager;
    const AnimationCurveManager& _curves;

    Ref<Accessory> _accessory;
    Ref<ToolGUIAccessoryPlacer> _originPlacer;
    STTouch* _touch = nullptr;
    Vec3 _originalPosition;
    Quat _originalRotation;
    Vec3 _originalScale;

    Vec3 _prevTouchPos;
    Vec3 _touchLerpedPos;
    Vec2 _prevTouchScreenPos;  // where the drag began, in density-independent pixels
    float _touchPosX = 0.0f;
    float _minDraggedAmountForValidDrag = 0.0f;
    float _draggingZPlane = 0.0f;
    float _zPlaneLerp = 0.0f;  // metres a second

    float _placeStartTime = kNotRunning;
    float _grabStartTime = kNotRunning;
    float _prevGrabValue = 0.0f;

    float _initialDistance = 0.0f;
    float _initialScale = 1.0f;
    float _previousAngle = 0.0f;
};
