/*
 * Fills the curling table with a brush and four irons. The irons differ in tool class, resulting
 * hair type, look, select sound and hum, and one template gives them everything else. Each iron's
 * tool and icon are added together under the same tool type, which is what links them.
 */
#include "engine/particles/ParticleSystem.h"
#include "hair/tools/styling/ToolCurlStraightenFrizz.h"
#include "scenes/hair/HairTools.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

namespace {

// `Iron` must be a tool class with a target hair type, a transition speed and a loop particle
// prefab, as these are set directly. A value changed in here changes all four irons: they share
// the speed of 1.5, the steam, the delighted reaction and the start, end and deselect sounds.
template <class Iron>
void AddIron(StationKit& kit, ToolType type, HairTypeEnum makes, IconLook look, std::string_view selectSound,
             std::string_view hum) {
    auto& iron = kit.AddTool<Iron>(type, {.select = selectSound,
                                          .deselect = "sounds/tools/iron-deselect",
                                          .loop = hum,
                                          .loopStart = "sounds/tools/iron-start",
                                          .loopEnd = "sounds/tools/iron-end"});
    iron.hairTypeTarget = makes;
    iron.transitionSpeed = 1.5f;
    iron.actionLoopParticleSystemPrefab = ParticleSystem::TemplateOf("particles/hair-tools#steam");
    LetReact(iron, Reaction::Delighted);
    kit.AddIcon(type, look);
}

}  // namespace

void FillCurling(StationKit& kit) {
    // The brush goes through its own helper because it has no hair type to give.
    AddBrushTool(kit, ToolType::Brush);
    kit.AddIcon(ToolType::Brush, {"art/tools/brush"});
    AddIron<ToolCurl>(kit, ToolType::Curler, HairTypeEnum::Curly, {"art/tools/curler", "clips/icon-motions#spring"},
                      "sounds/tools/curler-select", "sounds/tools/curler-loop");
    AddIron<ToolStraighten>(kit, ToolType::Straightener, HairTypeEnum::Straight,
                            {"art/tools/straightener", "clips/icon-motions#clamp"}, "sounds/tools/straightener-select",
                            "sounds/tools/straightener-loop");
    AddIron<ToolFrizz>(kit, ToolType::Frizzer, HairTypeEnum::Wavy, {"art/tools/frizzer", "clips/icon-motions#clamp"},
                       "sounds/tools/frizzer-select", "sounds/tools/frizzer-loop");
    AddIron<ToolAfro>(kit, ToolType::Afroer, HairTypeEnum::Afro, {"art/tools/afro-iron", "clips/icon-motions#puff"},
                      "sounds/tools/afro-select", "sounds/tools/afro-loop");
}
