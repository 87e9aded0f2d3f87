#pragma once

#include "engine/scene/Template.h"

class BezierSpline;
class SplineExtensionValueCurve;

// When it starts, lines clones up along a stretch of a spline, as its children. The first stands one spacing in.
class PopulateOverPath : public Component {
public:
    enum class CloneRotationMode { None, Direction, Normal };

    BezierSpline* spline = nullptr;
    SplineExtensionValueCurve* populationArea = nullptr;
    Template<Node> cloneObject;
    float spacing = 1.0f;
    Vec3 offset;
    Vec3 normalOffset;  // its x runs along the spline's normal
    CloneRotationMode rotationMode = CloneRotationMode::None;

protected:
    void OnStart() override;

private:
    void PlaceClone(const Vec3& position, const Vec3& direction, const Vec3& normal);
};
