#pragma once

#include "core/util/Spring.h"
#include "engine/Forward.h"
#include "engine/math/Math.h"

// One stretch of a lash. The base bone sits on the lid and is scaled to nothing to hide the stretch. The length bone is
// its child, and slides along its local y, from 0.025 when bare to 0.2 at full length.
class EyelashJoint {
public:
    EyelashJoint();

    void Init(Vec2 minMaxScale);
    // Sets the length to aim at, and regrows to it: joints further along the lid start later.
    void SetBaseScale(float scale);
    void AddBaseScaleDelta(float delta);
    void TouchReposition(Vec2 touchDeltaInPixels);
    // Once a frame, after animation.
    void LateUpdate();
    void ApplyLengthJointPosition();
    void ApplyBaseScale();

    void DisableSpringPhysicsOnCurrentFrame() { _disableSpringPhysicsOnCurrentFrame = true; }
    [[nodiscard]] bool HasVisibleLength() const { return _hasVisibleLength; }
    [[nodiscard]] float CurrentLengthRepositionAmount() const { return _currentLengthRepositionAmount; }

    Node* lengthJoint = nullptr;
    Node* baseJoint = nullptr;
    int baseJointBoneIndex = -1;
    float jointGrowTime = 0.0f;
    float currentLength = 0.0f;  // 0..1, and negative while it waits to grow
    float lengthTarget = 0.0f;

private:
    void EaseInteraction(float deltaTime);

    bool _isSetUp = false;
    Vec2 _minMaxScale;
    float _currentLengthRepositionAmount = 0.0f;
    bool _hasVisibleLength = false;
    Vec2 _prevLengthJointPosition;
    Vec3 _initBaseJointScale;
    Vec3 _initBaseJointPosition;
    Vec2 _touchRepositioning;
    float _interactionBaseScale = 1.0f;
    Vector2Spring _lengthJointSpring;
    FloatSpring _growSpring;
    float _growSpringBounce = 0.0f;
    bool _isBeingInteracted = false;
    bool _disableSpringPhysicsOnCurrentFrame = false;
    bool _isMirrored = false;
};
