/*
 * Sets up the eyelash table: three mascara tools that paint, grow and wipe lashes, an icon for
 * each, a lash box and a colour grid. The three tools are one class told apart by its kind and
 * particle effect. Only the painting one deals in colour, so it alone gets the grid and an icon
 * with coloured stripes.
 */
#include "engine/gfx/MeshRenderer.h"
#include "paint/lashes/MascaraColorRendering.h"
#include "paint/lashes/ToolMascara.h"
#include "salon/stations/Station.h"
#include "scenes/paint/PaintIcons.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"
#include "scenes/wardrobe/Boxes.h"

namespace {

// The growth and distance curves are loaded for every kind, the wipe included, so an edit to
// either curve reaches all three tools.
void AddMascaraTool(StationKit& kit, ToolType type, MascaraToolType kind, MakeupParticleFXType effect,
                    std::string_view selectSound, std::string_view loopSound) {
    auto& tool =
        kit.AddTool<ToolMascara>(type, {.select = selectSound, .deselect = "sounds/paint/deselect", .loop = loopSound});
    tool.mascaraToolType = kind;
    tool.particleEffectType = effect;
    tool.eyelashGrowEffectByTimeCurve = Curve::Load("curves/paint#lashGrowthByTime");
    tool.colorRangeCurve = Curve::Load("curves/paint#mascaraByDistance");
}

void AddLashTools(StationKit& kit) {
    AddMascaraTool(kit, ToolType::EyelashMascara, MascaraToolType::Paint, MakeupParticleFXType::Mascara,
                   "sounds/paint/mascara-select", "sounds/paint/mascara-loop");
    AddMascaraTool(kit, ToolType::EyelashMascaraGrow, MascaraToolType::Grow, MakeupParticleFXType::EyelashGrow,
                   "sounds/paint/lash-grow-select", "sounds/paint/lash-grow-loop");
    AddMascaraTool(kit, ToolType::EyelashMascaraWipe, MascaraToolType::Wipe, MakeupParticleFXType::EyelashRemove,
                   "sounds/paint/wipe-select", "sounds/paint/wipe-loop");

    auto& mascara = kit.AddIcon<ToolGUIEyelashMascara>(ToolType::EyelashMascara, {"art/tools/mascara"});
    // The colour rendering sits on the icon's own node and is handed the stripes just added to
    // that icon.
    mascara.GetNode().Add<MascaraColorRendering>().colorRenderers = {&AddStripes(mascara)};
    kit.AddIcon<ToolGUIEyelashMascaraGrow>(ToolType::EyelashMascaraGrow, {"art/tools/lash-grower"});
    kit.AddIcon<ToolGUIEyelashMascaraWipe>(ToolType::EyelashMascaraWipe, {"art/tools/lash-wipe"});
}

}  // namespace

void FillEyelashes(StationKit& kit) {
    // This table keeps the station the kit already has and only switches on its magnifier, where
    // the make-up tables ask for a MakeUpStation.
    kit.GetStation().useMagnifier = true;
    AddLashTools(kit);
    AddLashBox(kit);
    AddGridPicker(kit, ToolType::EyelashMascara, ColorPicker::EyeLashes, "palettes/lashes", 1.05f);
}
