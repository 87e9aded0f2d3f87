/*
 * Puts a hat box and a glasses box on the table, each with its catalogue group.
 */
#include "scenes/salon/stations/Stations.h"
#include "scenes/wardrobe/Boxes.h"

void FillHatsGlasses(StationKit& kit) {
    AddAccessoryBox(kit, "art/tools/hat-box", "catalogue/items#hats");
    AddAccessoryBox(kit, "art/tools/glasses-box", "catalogue/items#glasses");
}
