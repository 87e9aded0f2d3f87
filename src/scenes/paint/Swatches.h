#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

// Gathers the patches of a colour picker into one mesh for shaders/swatch. Positions are a drawing's millimetres,
// y down. Every patch is labelled with a vertex colour or a v, by which its picker knows it.
class Swatches {
public:
    struct Label {
        Color32 color = kWhite;
        float v = 0.0f;
    };

    // Two vertices for each label, from left to right.
    void AddBar(const Rect& area, std::span<const Label> labels);
    // Four vertices.
    void AddCell(const Rect& area, const Label& label);
    // Part of a ring; angles are clockwise from the top.
    void AddSector(Vec2 centre, Vec2 radii, float middleAngle, float width, const Label& label);

    MeshRenderer& ShowOn(Node& node) const;

private:
    // Adds a vertex at each end of a rung, and joins them to the rung before unless this one is the first.
    void AddRung(const Label& label, bool first, std::span<const Vec2, 2> ends, float along,
                 std::span<const Vec2, 2> halfSizes);

    std::vector<Vec3> _positions;
    std::vector<Color32> _colors;
    std::vector<Vec2> _labels;
    std::vector<Vec2> _fromMiddle;
    std::vector<Vec2> _halfSizes;
    std::vector<int> _triangles;
};
