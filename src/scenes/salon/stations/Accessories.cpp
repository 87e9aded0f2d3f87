/*
 * Gives the station its AccessoriesStation class first, then adds two boxes, one for the jewellery
 * list and one for the clips.
 */
#include "salon/stations/Station.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"
#include "scenes/wardrobe/Boxes.h"

void FillAccessories(StationKit& kit) {
    kit.MakeStation<AccessoriesStation>();
    AddAccessoryBox(kit, "art/tools/jewellery-box", "catalogue/items#jewellery");
    AddAccessoryBox(kit, "art/tools/hair-clip-box", "catalogue/items#clips");
}
