#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "hair/HairEnums.h"

// Marks its node as the root of a strand, which grows along the node's +y and is as wide as its x scale says.
class HairInfo : public Component {
public:
    HairLocationEnum hairLocation = HairLocationEnum::Head;
    Color32 rootColor;
    bool isBackHair = false;
    bool isInnerHair = false;
    HairRootMeshLocationType hairRootMeshLocationType = HairRootMeshLocationType::None;
    int hairRootVertexIndex = -1;
    Vec2 hairRootUV;  // on the face's paint layers
};
