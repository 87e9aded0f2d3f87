#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillFacePaint(StationKit& kit) {
    kit.AddIcon(ToolType::Makeup, {"art/tools/paint-brush-thin"});
    kit.AddIcon(ToolType::Makeup, {"art/tools/paint-brush-thick"});
    kit.AddIcon(ToolType::Makeup, {"art/tools/paint-sponge"});
    kit.AddIcon(ToolType::Makeup, {"art/tools/face-wipe"});
}
