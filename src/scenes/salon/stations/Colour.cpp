#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillColour(StationKit& kit) {
    kit.AddIcon(ToolType::Paint, {"art/tools/spray-can-big"});
    kit.AddIcon(ToolType::Paint, {"art/tools/spray-can-small"});
}
