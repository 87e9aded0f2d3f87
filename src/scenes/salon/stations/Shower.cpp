#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillShower(StationKit& kit) {
    kit.AddIcon(ToolType::Shampoo, {"art/tools/shampoo"});
    kit.AddIcon(ToolType::Towel, {"art/tools/towel"});
    kit.AddIcon(ToolType::Blowdryier, {"art/tools/dryer", "clips/icon-motions#buzz"});
}
