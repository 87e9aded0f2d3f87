#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillHatsGlasses(StationKit& kit) {
    kit.AddIcon(ToolType::AccessoriesPlacer, {"art/tools/hat-box"});
    kit.AddIcon(ToolType::AccessoriesPlacer, {"art/tools/glasses-box"});
}
