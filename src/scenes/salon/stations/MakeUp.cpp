#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillMakeUp(StationKit& kit) {
    kit.AddIcon(ToolType::Makeup, {"art/tools/lipstick"});
    kit.AddIcon(ToolType::Makeup, {"art/tools/eye-shadow"});
    kit.AddIcon(ToolType::Makeup, {"art/tools/blush"});
    kit.AddIcon(ToolType::Makeup, {"art/tools/liner"});
    kit.AddIcon(ToolType::Makeup, {"art/tools/wipe"});
}
