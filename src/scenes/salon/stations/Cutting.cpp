/*
 * Fills the cutting table with comb, scissors, trimmer, razor and grow lotion. The tools come
 * first and their icons after, matched only by tool type, so a new tool needs a line in both
 * halves.
 */
#include "hair/tools/combing/ToolComb.h"
#include "scenes/hair/HairTools.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillCutting(StationKit& kit) {
    // These clips are given by position, so their order matters: select, deselect, stroke.
    auto& comb = kit.AddTool<ToolComb>(
        ToolType::Comb, {"sounds/tools/comb-select", "sounds/tools/comb-deselect", "sounds/tools/comb-stroke"});
    comb.applySmartAffectedHair = true;
    comb.toolTrailPrefab = TrailOf("comb");
    LetReact(comb, Reaction::Pleased);
    AddScissorsTool(kit, ToolType::Cut);
    AddTrimmerTool(kit, ToolType::Trimmer);
    AddRazorTool(kit, ToolType::ToolRazorHead);
    AddLotionTool(kit, ToolType::Grow);

    kit.AddIcon(ToolType::Comb, {"art/tools/comb"});
    kit.AddIcon(ToolType::Cut, {"art/tools/scissors", "clips/icon-motions#snip"});
    kit.AddIcon(ToolType::Trimmer, {"art/tools/trimmer", "clips/icon-motions#buzz"});
    kit.AddIcon(ToolType::ToolRazorHead, {"art/tools/razor"});
    kit.AddIcon(ToolType::Grow, {"art/tools/grow-lotion", "clips/icon-motions#pump"});
}
