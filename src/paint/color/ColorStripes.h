#pragma once

#include <array>

#include "engine/gfx/Properties.h"

// Ten colours along the height of a tool, from the bottom; see shaders/stripes.
using ColorStripes = std::array<Color, 10>;

inline void ShowStripes(Properties& material, const ColorStripes& colors) {
    static const Name kColors = "_Colors";
    std::vector<Vec4> values(colors.size());
    std::ranges::transform(colors, values.begin(), &Color::ToVec4);
    material.SetVectors(kColors, std::move(values));
}
