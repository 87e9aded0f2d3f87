#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillCurling(StationKit& kit) {
    kit.AddIcon(ToolType::Brush, {"art/tools/brush"});
    kit.AddIcon(ToolType::Curler, {"art/tools/curler"});
    kit.AddIcon(ToolType::Straightener, {"art/tools/straightener"});
    kit.AddIcon(ToolType::Frizzer, {"art/tools/frizzer"});
    kit.AddIcon(ToolType::Afroer, {"art/tools/afro-iron"});
}
