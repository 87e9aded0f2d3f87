/*
 * Puts three sticker boxes on a magnified table. The art names don't follow the contents: the
 * flower box holds the animal stickers.
 */
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"
#include "scenes/wardrobe/Boxes.h"

void FillMakeupStamps(StationKit& kit) {
    kit.GetStation().useMagnifier = true;
    AddAccessoryBox(kit, "art/tools/sticker-box-flowers", "catalogue/items#animalStickers");
    AddAccessoryBox(kit, "art/tools/sticker-box-hearts", "catalogue/items#treatStickers");
    AddAccessoryBox(kit, "art/tools/sticker-box-stars", "catalogue/items#skyStickers");
}
