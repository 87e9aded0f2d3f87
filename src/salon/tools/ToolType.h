/*
 * Lists the kinds of tool; their values, counted from 0, serve as indexes into the name table.
 */
#pragma once

#include <string_view>

// The names reach the analytics, so they keep their spelling.
enum class ToolType {
    None,
    Comb,
    Brush,
    Cut,
    Grow,
    Razor,
    Trimmer,
    Curler,
    Frizzer,
    Straightener,
    Blowdryier,
    Paint,
    Band,
    Braider,
    Shampoo,
    Towel,
    Shower,
    ShavingFoam,
    BeardBrush,
    BeardGrowingLotion,
    Photo,
    PhotoBackgroundSelector,
    AccessoriesPlacer,
    Afroer,
    ToolCutBeard,
    ToolBeardTrimmer,
    ToolRazorHead,
    ClothChanger,
    PhotoFaceChanger,
    Makeup,
    EyelashMascara,
    EyelashMascaraWipe,
    EyelashMascaraGrow,
    MakeupStamp,
};

// MakeupStamp is 33, so this is 34. A type added after it has to take its place here.
inline constexpr int kToolTypeCount = int(ToolType::MakeupStamp) + 1;

std::string_view ToString(ToolType type);
