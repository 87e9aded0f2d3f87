#pragma once

#include "core/update/MasterBehaviour.h"
#include "engine/math/Curve.h"

class AspectManager;

// Blends its node from the pose it was built with, which suits a tablet, to a marker's, which suits a long phone.
class AspectRatioPositioner : public MasterBehaviour {
public:
    struct AspectTransform {
        bool useAspectPosition = true;
        bool useAspectScale = false;
        bool useAspectRotation = false;
        Ref<Node> maxTransform;  // the marker
    };

    void Init() override;
    void Setup() override;
    void Tick() override { DoTransformAdjustment(); }
    void DoTransformAdjustment();

    AspectTransform aspectTransform;
    Curve aspectRangeValueLerp;  // straight when left empty

private:
    Ref<AspectManager> _aspectManager;
    Vec3 _minPosition;
    Vec3 _minScale;
    Quat _minRotation;
};
