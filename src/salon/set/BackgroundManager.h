#pragma once

#include <vector>

#include "core/update/SubComponent.h"
#include "salon/set/Stairs.h"

// Looks after what stands behind the strip.
class BackgroundManager : public SubComponent {
public:
    [[nodiscard]] Stairs* FindStairsByLocation(Stairs::StairsLocation location) const;

    std::vector<Stairs*> stairs;
};
