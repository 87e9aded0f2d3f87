#pragma once

#include <functional>
#include <vector>

#include "art/Image.h"
#include "hair/Point.h"

namespace content {

// One cell of the hair atlas while it is painted. x runs from -1 to 1 across the ribbon, and y from 0 at the root to
// `length` in the same units, so that what is round here is round on a strand of those proportions.
class LockCanvas {
public:
    struct Dab {
        Point at;
        double radius = 0.0;
        double opacity = 1.0;
    };

    // A brush stroke with round ends.
    struct Stroke {
        std::function<Dab(double along)> path;  // both `along`s run from 0 to 1
        // 0 is the darkest, 0.5 the hair's own colour and 1 the lightest. `across` runs from -1 to 1.
        std::function<double(double across, double along)> tone;
        int steps = 12;
        double shadow = 0.0;  // how much it darkens what it lies on
        bool isTie = false;
    };

    // The root lies this share of the way up. What is below it is always drawn equally long, so it has a scale of its
    // own.
    static constexpr double kRootAt = 1.0 / 17.0;

    LockCanvas(int columns, int rows, double length);

    void Paint(const Stroke& stroke);
    // With the root at the bottom. Red is tone, green the distance from the edge (a half on it, more inside), blue
    // marks ties, and alpha is the shadow that the lock casts.
    void CopyTo(Image& atlas, int left, int top) const;

    [[nodiscard]] double Length() const { return _length; }

private:
    struct Texel {
        double depth = -1.0;  // inside the ink; negative outside
        double tone = 0.5;
        double tie = 0.0;
    };
    struct Hit {
        double depth = -1.0;
        double across = 0.0;
        double along = 0.0;
        double opacity = 0.0;
    };

    [[nodiscard]] Point CentreOf(int column, int row) const;
    [[nodiscard]] std::vector<Hit> Trace(const Stroke& stroke) const;
    [[nodiscard]] double CastShadow(int column, int row) const;

    int _columns;
    int _rows;
    double _length;
    std::vector<Texel> _texels;
};

}  // namespace content
