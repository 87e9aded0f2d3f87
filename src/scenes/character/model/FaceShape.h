#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

// Points in drawing millimetres.
using Line = std::vector<Vec2>;

// The height of a line at this x. It holds its end values beyond its ends.
float HeightAt(const Line& line, float x);
// The unit normal at a point of a line, on the side that faces away from `inside`.
Vec2 NormalAt(const Line& line, size_t index, Vec2 inside);

// The curves of one model's face, smoothed to twice the points that its files give.
struct FaceShape {
    struct LashJoint {
        Vec2 root, tip;
    };
    // From the inner corner outwards; points of one index form a column.
    struct Lid {
        // How far the edge goes at this x to meet the other lid, as a share of the way of its middle.
        [[nodiscard]] float ShareAt(float x) const;
        [[nodiscard]] float Travel() const { return TravelAt(edge[edge.size() / 2].x); }
        [[nodiscard]] float TravelAt(float x) const { return HeightAt(shut, x) - HeightAt(edge, x); }

        Line edge, hem, fold, shut;
        std::vector<LashJoint> lashJoints;  // from the outer corner inwards
    };
    struct Eye {
        std::string side;  // "left" or "right"
        float outward;     // the sign of its x
        Vec2 center, radius;
        Lid upper, lower;
    };
    struct Lip {
        Line inner, outer;
    };

    static FaceShape Load(const std::string& letter);

    Eye left, right;
    Lip upperLip, lowerLip;
    Line outline;  // closed
    Vec2 gazeRange;
};
