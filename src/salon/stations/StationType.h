#pragma once

#include <string_view>

// One table of tools.
enum class StationType {
    None,
    Cutting,
    Curling,
    Colour,
    Shower,
    Beard,
    Photo,
    Clothes,
    Bands,
    HatsGlasses,
    Braiding,
    Accessories,
    MakeUp,
    Eyelashes,
    MakeupStamps,
    UpStairs,
    DownStairs,
    FacePaint,
};

inline constexpr int kStationTypeCount = int(StationType::FacePaint) + 1;

// One place on the strip, which holds one station or several.
enum class MultiStationType { None, Style, Face, Hair, Misc, PhotoStudio, StairsUp, StairsDown };

std::string_view ToString(StationType type);
