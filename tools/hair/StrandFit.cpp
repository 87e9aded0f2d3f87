#include "hair/StrandFit.h"

namespace content {
namespace {

// As the game shapes its ribbons: a Lagrange curve through four points, moved so that its second point is the root.
constexpr std::array kNodes{0.0, 0.33, 0.66, 1.0};
constexpr int kRibbonPoints = 18;
// The ends matter most: they decide where hair parts, and whether a fringe clears the eyes.
constexpr double kEndWeight = 4.0;
// Keeps the part of a mustache's curve that is never drawn from flying off.
constexpr double kStiffness = 0.02;

double Basis(size_t node, double t) {
    double weight = 1.0;
    for (size_t other = 0; other < kNodes.size(); ++other) {
        if (other != node) weight *= (t - kNodes[other]) / (kNodes[node] - kNodes[other]);
    }
    return weight;
}

// The normal equations of a least-squares fit in three points.
class Equations {
public:
    void Add(const std::array<double, 3>& factors, Point target, double weight) {
        for (size_t row = 0; row < 3; ++row) {
            for (size_t column = 0; column < 3; ++column) {
                _left[row][column] += factors[row] * factors[column] * weight;
            }
            _right[row] = _right[row] + target * (factors[row] * weight);
        }
    }

    std::array<Point, 3> Solve() {
        for (size_t pivot = 0; pivot < 3; ++pivot) {
            for (size_t row = 0; row < 3; ++row) {
                if (row == pivot) continue;
                const double share = _left[row][pivot] / _left[pivot][pivot];
                for (size_t column = 0; column < 3; ++column) {
                    _left[row][column] -= _left[pivot][column] * share;
                }
                _right[row] = _right[row] - _right[pivot] * share;
            }
        }
        return {_right[0] * (1.0 / _left[0][0]), _right[1] * (1.0 / _left[1][1]), _right[2] * (1.0 / _left[2][2])};
    }

private:
    std::array<std::array<double, 3>, 3> _left{};
    std::array<Point, 3> _right{};
};

}  // namespace

std::array<Point, 3> FitStrand(const Polyline& path, double reach) {
    const double step = reach / kRibbonPoints;
    Equations equations;
    for (int point = 2; point < kRibbonPoints; ++point) {
        const auto factor = [&](size_t node) { return Basis(node, point * step) - Basis(node, step); };
        const bool atEnd = point < 4 || point == kRibbonPoints - 1;
        equations.Add({factor(1), factor(2), factor(3)}, Along(path, (point - 1.0) / (kRibbonPoints - 2)),
                      atEnd ? kEndWeight : 1.0);
    }
    equations.Add({1.0, -2.0, 1.0}, {}, kStiffness);
    return equations.Solve();
}

}  // namespace content
