/*
 * Overwrites the location, root colour and back and inner flags of each listed root; the lengths
 * stay with the group.
 */
#include "hair/roots/HairRoots.h"

#include "hair/roots/HairInfo.h"

void HairRoots::ApplyHairInfoSettings() const {
    for (HairInfo* root : hairRoots) {
        root->hairLocation = hairLocation;
        root->rootColor = rootColor;
        root->isBackHair = isBackHair;
        root->isInnerHair = isInnerHair;
    }
}
