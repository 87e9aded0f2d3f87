/*
 * Looks up a station type's name by the enum's number, so Shower, which is 4, reads `kNames[4]`.
 */
#include "salon/stations/StationType.h"

#include <iterator>

std::string_view ToString(StationType type) {
    static constexpr std::string_view kNames[] = {"None",     "Cutting",     "Curling",  "Colour",    "Shower",
                                                  "Beard",    "Photo",       "Clothes",  "Bands",     "HatsGlasses",
                                                  "Braiding", "Accessories", "MakeUp",   "Eyelashes", "MakeupStamps",
                                                  "UpStairs", "DownStairs",  "FacePaint"};
    // This checks the count but not the order, which must be kept by hand.
    static_assert(std::size(kNames) == kStationTypeCount);
    return kNames[int(type)];
}
