#pragma once

#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"

// A ribbon in the xy plane along the way its node has come. Its u, width and colour run from the head (0) to the tail.
class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    [[nodiscard]] Bounds WorldBounds() override;
    void Clear() { _points.clear(); }

    float lifetime = 0.3f;
    float minStep = 0.02f;
    float width = 0.1f;
    Curve widthCurve = Curve::Constant(1.0f);
    Gradient colors;
    bool emitting = true;

protected:
    void OnLateFrame() override;
    [[nodiscard]] CallOrder Order() const override { return CallOrder::Last; }
    Drawable Prepare(const Camera& camera) override;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    std::vector<Point> _points;  // oldest first
    std::shared_ptr<Mesh> _mesh;
};
