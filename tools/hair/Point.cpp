/*
 * Supplies repeatable noise and the geometry of lines, which are read from JSON, smoothed into
 * closer points, and measured by share of length.
 */
#include "hair/Point.h"

#include <nlohmann/json.hpp>

#include "pipeline/Error.h"
#include "pipeline/Files.h"

namespace content {

double Noise(std::string_view purpose, int index) {
    std::uint64_t bits = Hash(purpose) + static_cast<std::uint64_t>(index) * 0x9e3779b97f4a7c15u;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9u;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111ebu;
    // The top 24 bits over 2 to the 24th, which can give 0 but not 1.
    return static_cast<double>(bits >> 40) / (1 << 24);
}

Point ReadPoint(const Json& json) {
    return {json.at(0), json.at(1)};
}

Polyline ReadPolyline(const Json& json) {
    if (json.size() < 2) Fail("the line {} needs two points", json.dump());
    Polyline line;
    for (const Json& point : json) {
        line.push_back(ReadPoint(point));
    }
    return line;
}

Polyline Smoothed(const Polyline& line) {
    constexpr int kSteps = 8;
    Polyline smooth;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Point from = line[i], to = line[i + 1];
        const double reach = (to - from).Length() / 3.0;
        // The curve passes each inner point parallel to the line between its neighbours, which
        // joins the pieces without a kink; an end point serves as its own neighbour.
        const Point out = from + (to - line[i > 0 ? i - 1 : i]).Unit() * reach;
        const Point in = to - (line[std::min(i + 2, line.size() - 1)] - from).Unit() * reach;
        // Stops short of the far end, which the next piece starts with, so no joint comes twice: 3
        // points give 17.
        for (int step = 0; step < kSteps; ++step) {
            const double t = static_cast<double>(step) / kSteps;
            const Point middle = Mix(out, in, t);
            smooth.push_back(Mix(Mix(Mix(from, out, t), middle, t), Mix(middle, Mix(in, to, t), t), t));
        }
    }
    smooth.push_back(line.back());
    return smooth;
}

Point Along(const Polyline& line, double share) {
    double left = 0.0;
    for (size_t i = 1; i < line.size(); ++i) {
        left += (line[i] - line[i - 1]).Length() * share;
    }
    for (size_t i = 1; i < line.size(); ++i) {
        const double length = (line[i] - line[i - 1]).Length();
        // With pieces of 3 and 1 and a share of 0.5, `left` is 2, two thirds into the first. A
        // share of 1 falls through to the last point.
        if (left < length) return Mix(line[i - 1], line[i], left / length);
        left -= length;
    }
    return line.back();
}

}  // namespace content
