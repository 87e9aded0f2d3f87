#pragma once

#include <memory>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

class CircularMesh;

// A ring that marks a brush's place and size, and then fades.
class MakeUpBrushIndicator : public MasterBehaviour {
public:
    void Setup() override;
    void Tick() override;

    void SetBrushIndicatorPos(const Vec3& worldPosition);
    void SetBrushIndicatorSize(float size);
    void SetIndicatorColor(const Color& color);

    Curve indicatorDisapearanceCurve;  // alpha over the fade
    float indicatorDisapearanceTime = 0.4f;
    CircularMesh* circleMesh = nullptr;

private:
    std::shared_ptr<Material> _indicatorMaterialInstance;
    float _origIndicatorSize = 0.0f;
    float _origIndicatorWidth = 0.0f;
    float _indicatorTime = -1.0f;  // -1 while hidden
    Color _indicatorColor = kWhite;
};
