#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Node.h"

// A move between two nodes, timed by a curve.
struct FromToPosition {
    [[nodiscard]] Vec3 GetPosition(float time) const {
        return Lerp(from->Position(), to->Position(), timeCurve.Evaluate(time));
    }
    // Not of unit length on the way.
    [[nodiscard]] Vec3 GetUpwards(float time) const { return Lerp(from->Up(), to->Up(), timeCurve.Evaluate(time)); }

    Ref<Node> from;
    Ref<Node> to;
    Curve timeCurve{{0.0f, 1.0f}, {1.0f, 1.0f}};
};
