#include "scenes/salon/stations/Stations.h"
#include "scenes/wardrobe/Boxes.h"

void FillAccessories(StationKit& kit) {
    AddAccessoryBox(kit, "art/tools/jewellery-box", "catalogue/items#jewellery");
    AddAccessoryBox(kit, "art/tools/hair-clip-box", "catalogue/items#clips");
}
