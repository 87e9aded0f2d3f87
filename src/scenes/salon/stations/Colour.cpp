/*
 * Sets up hair spraying: one paint tool with a big and a small setting, two can icons, and a grid
 * of hair colours. Both cans share the tool type, so the paint size is what ties a can to its
 * setting. The cans are also gathered in one CanColoring on the station's node, together with the
 * curve that brightens their stripes.
 */
#include "core/sound/SoundDefinitions.h"
#include "engine/gfx/MeshRenderer.h"
#include "paint/spray/CanColoring.h"
#include "paint/spray/ToolGUIColouring.h"
#include "scenes/paint/PaintIcons.h"
#include "scenes/paint/Recipes.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

namespace {

// A can icon names one of these sizes, so each size used in FillColour needs an entry here. The
// big spray is twice as wide as the small one, 0.32 against 0.16.
void AddSpray(StationKit& kit) {
    auto& spray = kit.AddTool<ToolPaint>(ToolType::Paint);
    spray.stubbleColoringBigBrushSettings = LoadRecipe("recipes/stubble#StubbleColoringBig");
    spray.stubbleColoringSmallBrushSettings = LoadRecipe("recipes/stubble#StubbleColoringSmall");
    spray.paintSizes = {
        {.paintSize = PaintSizeType::Big,
         .spraySize = 0.32f,
         .canSelectSound = SAEffect::OfClip("sounds/paint/spray-big-select"),
         .canSelectSoundPan = -0.4f,
         .paintActionLoop = SALoop::OfClip("sounds/paint/spray-big-loop"),
         .paintActionStartSound = SAEffect::OfClip("sounds/paint/spray-big-start"),
         .paintActionEndSound = SAEffect::OfClip("sounds/paint/spray-big-end"),
         .particleSystemPrefab = ParticleSystem::TemplateOf("particles/make-up#bigMist")},
        {.paintSize = PaintSizeType::Small,
         .spraySize = 0.16f,
         .canSelectSound = SAEffect::OfClip("sounds/paint/spray-small-select"),
         .canSelectSoundPan = -0.1f,
         .paintActionLoop = SALoop::OfClip("sounds/paint/spray-small-loop"),
         .paintActionStartSound = SAEffect::OfClip("sounds/paint/spray-small-start"),
         .paintActionEndSound = SAEffect::OfClip("sounds/paint/spray-small-end"),
         .particleSystemPrefab = ParticleSystem::TemplateOf("particles/make-up#smallMist")},
    };
}

// The select clip is given here and again in the tool's size entry, so changing one can's sound
// means changing both places. Returns a pointer because CanColoring lists its cans that way.
ToolGUIColouring* AddCan(StationKit& kit, PaintSizeType size, std::string_view art, std::string_view selectSound) {
    auto& can = kit.AddIcon<ToolGUIColouring>(ToolType::Paint, {art, "clips/icon-motions#shake"});
    can.paintSize = size;
    can.canRenderers = {&AddStripes(can)};
    can.canSelectSound = SAEffect::OfClip(selectSound);
    can.canUnselectSound = SAEffect::OfClip("sounds/paint/spray-deselect");
    return &can;
}

}  // namespace

void FillColour(StationKit& kit) {
    AddSpray(kit);
    CanColoring& stripes = kit.node.Add<CanColoring>();
    stripes.brightenCurve = Curve::Load("curves/paint#canBrightness");
    // A braced list is evaluated from left to right, so the big can's icon is added before the
    // small one's.
    stripes.cans = {AddCan(kit, PaintSizeType::Big, "art/tools/spray-can-big", "sounds/paint/spray-big-select"),
                    AddCan(kit, PaintSizeType::Small, "art/tools/spray-can-small", "sounds/paint/spray-small-select")};
    AddGridPicker(kit, ToolType::Paint, ColorPicker::Hair, "palettes/hair", 1.05f);
}
