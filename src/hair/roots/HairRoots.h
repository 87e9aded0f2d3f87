#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "hair/HairEnums.h"

class HairInfo;

// A group of roots that grow alike. The content build places them, and the hair set reads them once.
class HairRoots : public Component {
public:
    // Copies the group's settings into its roots.
    void ApplyHairInfoSettings() const;

    HairLocationEnum hairLocation = HairLocationEnum::Head;
    float maxLength = 1.0f;
    float minLength = 0.1f;
    std::optional<float> startLength;  // for the default look, in place of the full length; 0 is clean-shaven
    Color32 rootColor;
    bool isBackHair = false;
    bool isInnerHair = false;
    std::vector<HairInfo*> hairRoots;
};
