#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

class Accessory;

// One accessory on its way out of the picture: it keeps some of the finger's speed, or else hops, and spins as it
// falls.
class AccessoryFalling {
public:
    // It slides to the depth `targetZ`. `fallOffCurve` paces that and the spin.
    AccessoryFalling(Accessory& item, Curve fallOffCurve, float targetZ);

    // True once it is well below the screen.
    bool Update();

    Ref<Accessory> accessory;

private:
    Curve _fallOffCurve;
    float _animateStartTime;
    Vec3 _velocity;
    Quat _originalRotation;
    float _rotationAngle;
    Vec3 _targetScale;
    float _originalZ;
    float _targetZ;
};
