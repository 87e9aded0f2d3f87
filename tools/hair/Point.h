#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "data/Json.h"

namespace content {

inline constexpr double kPi = std::numbers::pi;

struct Point {
    double x = 0.0, y = 0.0;

    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
    [[nodiscard]] double Dot(Point o) const { return x * o.x + y * o.y; }
    [[nodiscard]] double Cross(Point o) const { return x * o.y - y * o.x; }
    [[nodiscard]] double Length() const { return std::sqrt(Dot(*this)); }
    [[nodiscard]] Point Unit() const { return *this * (1.0 / std::max(Length(), 1e-9)); }
};

template <class T>
T Mix(T from, T to, double t) {
    return from + (to - from) * t;
}

// 0 at `from` and 1 at `to`, either way round, eased.
inline double Ramp(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// 0..1, and the same on every machine.
double Noise(std::string_view purpose, int index);

using Polyline = std::vector<Point>;

Point ReadPoint(const Json& json);
// A list of at least two [x, y].
Polyline ReadPolyline(const Json& json);
// A smooth line through the same points.
Polyline Smoothed(const Polyline& line);
// The point at this share of the line's length.
Point Along(const Polyline& line, double share);

}  // namespace content
