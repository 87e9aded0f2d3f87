#pragma once

#include "core/update/ObjectPool.h"

class HairCutOffInfo;

// A cut piece of hair that tumbles down the screen.
class HairCutoff : public PoolableBehaviour<HairCutoff> {
public:
    // Keeps the record until it has fallen.
    void StartAnimating(HairCutOffInfo& info);
    void RemoveMe();

    MeshRenderer* rend = nullptr;

protected:
    void OnFrame() override;

private:
    HairCutOffInfo* _hairCutOffInfo = nullptr;
    float _animateStartTime = 0.0f;
    Vec3 _velocity;
    Quat _originalRotation;
    float _rotationAngle = 0.0f;
};
