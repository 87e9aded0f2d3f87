/*
 * Makes a bone look at a point that hangs on a spring. Creation puts the point along the bone's
 * axis; each frame pulls it towards its rest place and turns the bone after it with some delay.
 * The spring runs in the space of transformToJiggleLocalTo if that is set, otherwise in the world.
 */
#include "accessories/clothes/JiggleBone.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kTurnRate = 20.0f;

}  // namespace

void JiggleBone::OnCreate() {
    if (!GetNode().Parent()) return Destroy();
    axisStiffness = glm::clamp(axisStiffness, 0.0f, 1.0f);
    // Along the axis as the bone is turned now; every frame after that takes the axis unturned.
    dynamicPos = GetNode().Position() + GetNode().DirectionToWorld(boneAxis) * targetDistance;
    _dynamicPosTarget = transformToJiggleLocalTo ? transformToJiggleLocalTo->PointToLocal(dynamicPos) : dynamicPos;
    _rotation = GetNode().Rotation();
}

Vec3 JiggleBone::RestPoint() const {
    const Vec3 point = GetNode().Position() + boneAxis * targetDistance;
    return transformToJiggleLocalTo ? transformToJiggleLocalTo->PointToLocal(point) : point;
}

void JiggleBone::OnFrame() {
    Node& bone = GetNode();
    if (!bone.Parent()) return;

    const Vec3 rest = RestPoint();
    const Vec3 force = (rest - _dynamicPosTarget) * axisStiffness;
    _velocity += force / bMass * (1.0f - bDamping);
    // With the default settings a point that is 1 away gets a force of 0.2, gains 0.056 of
    // velocity and moves 0.256. The force also moves the point directly, which is what lets the
    // swing die down.
    _dynamicPosTarget += _velocity + force;
    dynamicPos =
        transformToJiggleLocalTo ? transformToJiggleLocalTo->PointToWorld(_dynamicPosTarget) : _dynamicPosTarget;

    const Quat look = LookRotation(dynamicPos - bone.Position(), bone.Parent()->DirectionToWorld(boneLookAxis));
    _rotation = Slerp(_rotation, look * FromEuler(boneFixRotation), Time::Delta() * kTurnRate);
    bone.SetRotation(_rotation);
    if (SquashAndStretch) Stretch(Distance(_dynamicPosTarget, rest));
}

void JiggleBone::Stretch(float reach) const {
    Vec3 scale;
    for (int axis = 0; axis < 3; ++axis) {
        // With the defaults, trailing by 0.5 gives 1.1 along the axis and 0.925 across it.
        scale[axis] = 1.0f + reach * (boneAxis[axis] == 0.0f ? -sideStretch : frontStretch);
    }
    GetNode().SetLocalScale(scale);
}
