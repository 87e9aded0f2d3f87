#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// A bone that looks at a point which trails it on a spring. The spring counts frames. It needs a parent.
class JiggleBone : public Component {
public:
    Vec3 boneAxis{0.0f, 1.0f, 0.0f};          // towards the point at rest, in the world's axes
    Vec3 boneLookAxis{0.0f, 0.0f, -1.0f};     // its up, in the parent's
    Vec3 boneFixRotation{90.0f, 0.0f, 0.0f};  // a turn after looking
    float targetDistance = 2.0f;

    Vec3 axisStiffness{0.2f};  // 0..1
    float bMass = 0.9f;
    float bDamping = 0.75f;
    Ref<Node> transformToJiggleLocalTo;  // when set, that node's own movement does not shake it

    bool SquashAndStretch = false;
    float sideStretch = 0.15f;  // both for each metre that the point trails
    float frontStretch = 0.2f;

    Vec3 dynamicPos;  // the point, in the world

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // In the space that the spring runs in.
    [[nodiscard]] Vec3 RestPoint() const;
    void Stretch(float reach) const;

    Vec3 _dynamicPosTarget;
    Vec3 _velocity;
    Quat _rotation;
};
