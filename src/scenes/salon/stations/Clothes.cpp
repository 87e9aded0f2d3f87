/*
 * Puts two clothes piles on the table, each tied to its own catalogue group.
 */
#include "scenes/salon/stations/Stations.h"
#include "scenes/wardrobe/Boxes.h"

void FillClothes(StationKit& kit) {
    AddClothesPile(kit, "art/tools/clothes-pile-shirts", "catalogue/items#shirts");
    AddClothesPile(kit, "art/tools/clothes-pile-dresses", "catalogue/items#dressesAndCoats");
}
