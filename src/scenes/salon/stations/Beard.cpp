/*
 * Fills the beard station with its tools, a lotion icon standing free on the counter and a case
 * holding the icons of the other five. AddCase has to run before AddToCase, which looks for the
 * slots in the case's drawing through station.toolFlap. None of these icons joins the kit's row,
 * so LayOutRow finds nothing to place here.
 */
#include "core/sound/SoundDefinitions.h"
#include "engine/gfx/Art.h"
#include "engine/physics/Collider.h"
#include "hair/blobs/HairAttachedParticleType.h"
#include "hair/tools/shaving/ToolShavingFoam.h"
#include "salon/stations/BeardStation.h"
#include "scenes/hair/HairServices.h"
#include "scenes/hair/HairTools.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

namespace {

constexpr float kLotionX = 0.46f;
constexpr float kCaseX = -0.14f;
constexpr float kSlotWidth = 0.146f;

void AddCase(StationKit& kit, BeardStation& station) {
    Node& stand = kit.Counter().AddChild("Case", {kCaseX, StationKit::kFootHeight, -0.015f});
    station.parentCaseClosed = &stand.AddChild("Closed");
    station.parentCaseOpened = &stand.AddChild("Opened");
    // The case's drawing carries the slots, so the icons put in them belong to the tree below
    // "Closed".
    station.toolFlap = &AddArt(*station.parentCaseClosed, "art/tools/beard-case").Add<ClipPlayer>("clips/beard-case");
    station.flapAppearSound = SAEffect::OfClip("sounds/tools/beard-case-appear");
    station.beardStationIntroSound = SAEffect::OfClip("sounds/tools/beard-case-open");
}

// The look is taken by value because its parent, place and shadow are set here, whatever the
// caller passed.
ToolGUI& AddToCase(StationKit& kit, BeardStation& station, std::string_view slot, ToolType type, IconLook look) {
    look.parent = &station.toolFlap->GetNode().Require(slot);
    // Counts from the slot rather than from the counter top, since the look has a parent.
    look.at = kForward * 0.012f;
    look.shadow = false;
    ToolGUI& icon = kit.AddIcon(type, look);
    // Replaces the width that DressIcon took from the drawing; it holds, as LayOutRow resizes only
    // the icons in the row.
    icon.GetNode().Get<BoxCollider>()->size.x = kSlotWidth;
    icon.playToolAppearSound = false;
    station.toolsInFlap.push_back(&icon);
    return icon;
}

void AddTools(StationKit& kit) {
    AddLotionTool(kit, ToolType::BeardGrowingLotion);
    AddScissorsTool(kit, ToolType::ToolCutBeard);
    AddTrimmerTool(kit, ToolType::ToolBeardTrimmer);
    AddBrushTool(kit, ToolType::BeardBrush);
    AddRazorTool(kit, ToolType::Razor);

    auto& foam = kit.AddTool<ToolShavingFoam>(
        ToolType::ShavingFoam, {"sounds/tools/foam-select", "sounds/tools/foam-deselect", "sounds/tools/foam-dab"});
    foam.particleDescriptor = LoadBlobDescriptor(HairAttachedParticleType::Foam);
    foam.foamActionStartSound = SAEffect::OfClip("sounds/tools/foam-start");
    foam.foamActionEndSound = SAEffect::OfClip("sounds/tools/foam-end");
}

}  // namespace

void FillBeard(StationKit& kit) {
    auto& station = kit.MakeStation<BeardStation>();
    AddTools(kit);
    // With a place but no parent, the icon stands at x 0.46 on the counter top, at y 0.838.
    station.growLotionToolGUI =
        &kit.AddIcon(ToolType::BeardGrowingLotion,
                     {.art = "art/tools/beard-lotion", .motion = "clips/icon-motions#pump", .at = kRight * kLotionX});

    AddCase(kit, station);
    station.scissorsToolGUI = &AddToCase(kit, station, "slot-scissors", ToolType::ToolCutBeard,
                                         {"art/tools/beard-scissors", "clips/icon-motions#snip"});
    AddToCase(kit, station, "slot-trimmer", ToolType::ToolBeardTrimmer,
              {"art/tools/beard-trimmer", "clips/icon-motions#buzz"});
    AddToCase(kit, station, "slot-brush", ToolType::BeardBrush, {"art/tools/beard-brush"});
    AddToCase(kit, station, "slot-foam", ToolType::ShavingFoam, {"art/tools/beard-foam"});
    AddToCase(kit, station, "slot-razor", ToolType::Razor, {"art/tools/beard-razor"});
}
