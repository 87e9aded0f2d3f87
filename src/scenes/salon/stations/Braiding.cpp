/*
 * Fills the braiding table with one braider tool and three icons that share it. Sounds, twinkles
 * and the target hair type sit once on the tool, while each icon carries its own stretch of the
 * braid atlas and a big or small size. The station is handed to a parcel once its table is
 * complete.
 */
#include "core/sound/SoundDefinitions.h"
#include "engine/particles/ParticleSystem.h"
#include "hair/tools/styling/ToolGUIBraid.h"
#include "scenes/hair/HairTools.h"
#include "scenes/salon/Parcel.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

namespace {

constexpr int kColumnsOfAKind = 5;
// Before the face paints': the braids wait in the hair corner, where a visit opens otherwise.
constexpr int kParcelPriority = 1;

// `kind` counts the groups of columns in the atlas's row of braids.
void AddBraidIcon(StationKit& kit, std::string_view art, int kind, ToolBraider::BraidSizeType size) {
    // The start is measured in atlas widths, not in columns. Kind 2 starts at 2 * 5 = 10 column
    // widths and spans five, so it takes columns 10 to 14, and neighbouring kinds never overlap.
    kit.AddIcon<ToolGUIBraid>(ToolType::Braider, {art, "clips/icon-motions#twirl"}).braidType = {
        float(kind * kColumnsOfAKind) * ToolBraider::kAtlasColumn, kColumnsOfAKind, size};
}

}  // namespace

void FillBraiding(StationKit& kit) {
    auto& braider = kit.AddTool<ToolBraider>(ToolType::Braider, {.deselect = "sounds/tools/braid-deselect"});
    braider.hairTypeTarget = HairTypeEnum::Braid;
    braider.smallSelectSound = SAEffect::OfClip("sounds/tools/braid-small-select");
    braider.bigSelectSound = SAEffect::OfClip("sounds/tools/braid-big-select");
    braider.braidStartSound = SAEffect::OfClip("sounds/tools/braid-start");
    braider.braidSmallLoopSound = SALoop::OfClip("sounds/tools/braid-small-loop");
    braider.braidBigLoopSound = SALoop::OfClip("sounds/tools/braid-big-loop");
    braider.actionLoopParticleSystemPrefab = ParticleSystem::TemplateOf("particles/hair-tools#twinkles");

    AddBraidIcon(kit, "art/tools/braider-plait", 0, ToolBraider::BraidSizeType::Big);
    AddBraidIcon(kit, "art/tools/braider-twist", 1, ToolBraider::BraidSizeType::Small);
    AddBraidIcon(kit, "art/tools/braider-bubbles", 2, ToolBraider::BraidSizeType::Big);
    DeliverInParcel(kit, kParcelPriority);
}
