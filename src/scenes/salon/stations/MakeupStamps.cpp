#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillMakeupStamps(StationKit& kit) {
    kit.AddIcon(ToolType::MakeupStamp, {"art/tools/sticker-box-hearts"});
    kit.AddIcon(ToolType::MakeupStamp, {"art/tools/sticker-box-stars"});
    kit.AddIcon(ToolType::MakeupStamp, {"art/tools/sticker-box-flowers"});
}
