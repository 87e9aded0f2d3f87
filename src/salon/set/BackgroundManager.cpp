#include "salon/set/BackgroundManager.h"

Stairs* BackgroundManager::FindStairsByLocation(Stairs::StairsLocation location) const {
    const auto found = std::ranges::find(stairs, location, &Stairs::stairsLocation);
    return found == stairs.end() ? nullptr : *found;
}
