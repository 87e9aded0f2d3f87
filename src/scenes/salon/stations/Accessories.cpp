#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillAccessories(StationKit& kit) {
    kit.MakeStation<AccessoriesStation>();
    kit.AddIcon(ToolType::AccessoriesPlacer, {"art/tools/jewellery-box"});
    kit.AddIcon(ToolType::AccessoriesPlacer, {"art/tools/hair-clip-box"});
}
