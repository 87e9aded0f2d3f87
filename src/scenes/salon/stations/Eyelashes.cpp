#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"
#include "scenes/wardrobe/Boxes.h"

void FillEyelashes(StationKit& kit) {
    kit.AddIcon(ToolType::EyelashMascara, {"art/tools/mascara"});
    kit.AddIcon(ToolType::EyelashMascaraGrow, {"art/tools/lash-grower"});
    kit.AddIcon(ToolType::EyelashMascaraWipe, {"art/tools/lash-wipe"});
    AddLashBox(kit);
}
