#pragma once

#include <array>

#include "hair/Point.h"

namespace content {

// The control points after the root with which the game draws a ribbon as near to `path` as it can. Both are relative
// to the root. `reach` is how much of its curve the ribbon shows: 1, or a half for a mustache.
std::array<Point, 3> FitStrand(const Polyline& path, double reach);

}  // namespace content
