/*
 * Turns a tool type into its name by using the enum value as an index into a fixed table. The
 * table and the enum in the header therefore have to list the types in the same order, and a new
 * type needs an entry in both at the same position.
 */
#include "salon/tools/ToolType.h"

#include <iterator>

std::string_view ToString(ToolType type) {
    // Static, so the returned view stays valid after the call. The array takes its length from the
    // entries, which is what gives the assertion below something to compare.
    static constexpr std::string_view kNames[] = {"None",
                                                  "Comb",
                                                  "Brush",
                                                  "Cut",
                                                  "Grow",
                                                  "Razor",
                                                  "Trimmer",
                                                  "Curler",
                                                  "Frizzer",
                                                  "Straightener",
                                                  "Blowdryier",
                                                  "Paint",
                                                  "Band",
                                                  "Braider",
                                                  "Shampoo",
                                                  "Towel",
                                                  "Shower",
                                                  "ShavingFoam",
                                                  "BeardBrush",
                                                  "BeardGrowingLotion",
                                                  "Photo",
                                                  "PhotoBackgroundSelector",
                                                  "AccessoriesPlacer",
                                                  "Afroer",
                                                  "ToolCutBeard",
                                                  "ToolBeardTrimmer",
                                                  "ToolRazorHead",
                                                  "ClothChanger",
                                                  "PhotoFaceChanger",
                                                  "Makeup",
                                                  "EyelashMascara",
                                                  "EyelashMascaraWipe",
                                                  "EyelashMascaraGrow",
                                                  "MakeupStamp"};
    // Catches a missing or surplus name, but not two names that have changed places: the count
    // would still be 34.
    static_assert(std::size(kNames) == kToolTypeCount);
    // There is no range check. Comb is 1 and gives the second entry; a value cast from an integer
    // has to lie within 0 to 33.
    return kNames[int(type)];
}
