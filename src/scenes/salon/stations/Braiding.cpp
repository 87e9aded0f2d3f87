#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillBraiding(StationKit& kit) {
    kit.AddIcon(ToolType::Braider, {"art/tools/braider-plait"});
    kit.AddIcon(ToolType::Braider, {"art/tools/braider-twist"});
    kit.AddIcon(ToolType::Braider, {"art/tools/braider-bubbles"});
}
