#pragma once

#include "character/animation/rig/Rig.h"

// Head, neck and shoulders. The controls are listed in docs/characters.md.
class BodyRig : public Rig {
public:
    BodyRig();
    void PoseBones() override;

    RigBone hips, chest, neck, head;
    RigBone leftShoulder, rightShoulder;
    RigBone leftEar, rightEar;

private:
    float _lean = 0.0f;
    float _rise = 0.0f;
    float _shrug = 0.0f;
    float _shoulderTilt = 0.0f;
    float _tilt = 0.0f;
    Vec2 _headShift;
    float _squash = 0.0f;
    float _ears = 0.0f;
};
