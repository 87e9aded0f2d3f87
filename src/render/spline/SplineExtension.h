#pragma once

#include "render/spline/BezierSpline.h"

// Base of the components that give meaning to a stretch of a spline.
class SplineExtension : public Component {
public:
    virtual void Init(BezierSpline& splineComponent) {
        spline = &splineComponent;
        spline->RegisterSplineExtension(*this);
    }
    virtual void RefreshFromSpline() {}

    Ref<BezierSpline> spline;
};
