#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillCutting(StationKit& kit) {
    kit.AddIcon(ToolType::Comb, {"art/tools/comb"});
    kit.AddIcon(ToolType::Cut, {"art/tools/scissors", "clips/icon-motions#snip"});
    kit.AddIcon(ToolType::Trimmer, {"art/tools/trimmer", "clips/icon-motions#buzz"});
    kit.AddIcon(ToolType::ToolRazorHead, {"art/tools/razor"});
    kit.AddIcon(ToolType::Grow, {"art/tools/grow-lotion", "clips/icon-motions#pump"});
}
