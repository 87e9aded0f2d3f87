#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillBands(StationKit& kit) {
    kit.AddIcon(ToolType::Band, {"art/tools/band"});
}
