/*
 * Fills the washing station with shampoo, towel, dryer and shower. The first three are ordinary
 * tools with icons on the table. The shower is split in two: AddWater makes the tool with its
 * sounds and brush recipes, and AddShowerHead makes an icon that hangs from the station itself.
 * The head's rest point, its art offset and its grip all share one origin, so they have to be
 * changed together.
 */
#include "core/sound/SoundDefinitions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "hair/blobs/HairAttachedParticleType.h"
#include "hair/tools/shaving/ToolShavingFoam.h"
#include "hair/tools/washing/ToolBlowdryier.h"
#include "hair/tools/washing/ToolGUIShower.h"
#include "hair/tools/washing/ToolShower.h"
#include "hair/tools/washing/ToolTowel.h"
#include "render/layout/WindowFitter.h"
#include "scenes/hair/HairServices.h"
#include "scenes/hair/HairTools.h"
#include "scenes/paint/Recipes.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

namespace {

// Where the hose's spring holds the head at rest. The finger holds it by that point, the middle of its bell.
constexpr Vec3 kHeadAtRest{-0.36f, 2.42f, 0.0f};
// How far the art is lowered, so that the middle of the bell, not the foot of the drawing, lands
// on the node's origin.
constexpr float kBellAboveFoot = 0.14f;
// Centred on that origin, so it reaches 0.21 to either side and 0.25 up and down.
constexpr Vec3 kGripSize{0.42f, 0.5f, 0.05f};

void AddShampoo(StationKit& kit) {
    auto& shampoo = kit.AddTool<ToolShavingFoam>(
        ToolType::Shampoo,
        {"sounds/wash/shampoo-select", "sounds/wash/shampoo-deselect", "sounds/wash/shampoo-squelch"});
    shampoo.particleDescriptor = LoadBlobDescriptor(HairAttachedParticleType::Shampoo);
    shampoo.foamActionStartSound = SAEffect::OfClip("sounds/wash/shampoo-start");
    shampoo.foamActionEndSound = SAEffect::OfClip("sounds/wash/shampoo-end");
    shampoo.actionLoopParticleSystemPrefab = ParticleSystem::TemplateOf("particles/hair-tools#bubbles");
    LetReact(shampoo, Reaction::Delighted);
    kit.AddIcon(ToolType::Shampoo, {"art/tools/shampoo", "clips/icon-motions#squeeze"});
}

// Makes no icon; AddShowerHead supplies it under the same tool type. Two water recipes are loaded,
// one that lays droplets down and one that erases them.
void AddWater(StationKit& kit) {
    auto& shower = kit.AddTool<ToolShower>(ToolType::Shower, {.select = "sounds/wash/shower-select",
                                                              .loop = "sounds/wash/shower-loop",
                                                              .loopStart = "sounds/wash/shower-start",
                                                              .loopEnd = "sounds/wash/shower-end"});
    shower.waterHittingHeadLoop = SALoop::OfClip("sounds/wash/shower-on-head-loop");
    shower.showerHandleReleaseSound = SAEffect::OfClip("sounds/wash/shower-release");
    shower.showerHandleReleaseBounceSound = SAEffect::OfClip("sounds/wash/shower-bounce");
    shower.showerHandleAccelerationCurve = Curve::Load("hair/tools#showerSpeed");
    shower.waterdroppletBrushSettings = LoadRecipe("recipes/hair-tools#WaterRuns");
    shower.waterdroppletEraseBrushSettings = LoadRecipe("recipes/hair-tools#WaterRinses");
}

void AddShowerHead(StationKit& kit) {
    // The parent is the station's node, which makes the rest position local to the station, and
    // the head casts no icon shadow.
    auto& head = kit.AddIcon<ToolGUIShower>(
        ToolType::Shower,
        {.art = "art/tools/shower-head", .clips = "clips/shower-head", .parent = &kit.node, .shadow = false});
    head.GetNode().SetLocalPosition(kHeadAtRest);
    // Only the sideways offset follows the window; the height stays. HangAt takes a place that
    // includes the station's own x: with the station at 10 and a factor of 0.5, the head hangs at
    // 10 - 0.18 = 9.82. Both captures refer to scene objects rather than to the kit, so the
    // callback can outlive this function, but not those objects.
    WindowFitter::Keep(kit.node, [&head, &station = kit.node](float factor) {
        head.HangAt(station.Position().x + kHeadAtRest.x * factor);
    });
    // The head hangs in the air, so it is kept out of the table's icons, out of the remembered
    // selection and out of the look-at.
    head.isToolOnTable = false;
    head.canBeRememberedAsSelectedToolGUI = false;
    head.triggerLookAt = false;
    StationKit::ArtOf(head).SetLocalPosition(-kUp * kBellAboveFoot);
    // The icon must already carry a box collider, as the result is used unchecked. Clearing the
    // centre puts the box on the bell, where the art was just shifted.
    auto& grip = *head.GetNode().Get<BoxCollider>();
    grip.size = kGripSize;
    grip.center = {};

    Node& nozzle = StationKit::ArtOf(head).Require("nozzle");
    // Two nested nodes let the sliding and the aiming be set apart from each other, and the handle
    // is given the inner one, which takes on both.
    head.showerHandleHead = &nozzle.AddChild("slide").AddChild("aim");
    for (const char* spray : {"particles/hair-tools#showerJets", "particles/hair-tools#showerDrops"}) {
        // These are live copies under the nozzle, not templates as on the other tools. They hang
        // beside the slide node, not below it, so moving that node leaves them where they are.
        // Jets come first in the list, then drops.
        head.showeringParticles.push_back(&ParticleSystem::TemplateOf(spray).Instantiate(&nozzle));
        head.showeringParticles.back()->GetNode().SetLocalPosition(-kForward * 0.02f);
    }
}

void AddTowel(StationKit& kit) {
    auto& towel = kit.AddTool<ToolTowel>(
        ToolType::Towel, {"sounds/wash/towel-select", "sounds/wash/towel-deselect", "sounds/wash/towel-rub"});
    towel.eraseBrushSettings = LoadRecipe("recipes/hair-tools#Towel");
    LetReact(towel, Reaction::Pleased);
    kit.AddIcon(ToolType::Towel, {"art/tools/towel"});
}

// Takes two particle templates, big gusts and small warm air, where the other tools have a single
// loop effect.
void AddDryer(StationKit& kit) {
    auto& dryer = kit.AddTool<ToolBlowdryier>(ToolType::Blowdryier, {.select = "sounds/wash/dryer-select",
                                                                     .deselect = "sounds/wash/dryer-deselect",
                                                                     .loop = "sounds/wash/dryer-loop"});
    dryer.blowdryierStartSound = SAEffect::OfClip("sounds/wash/dryer-start");
    dryer.blowdryierEndSound = SAEffect::OfClip("sounds/wash/dryer-end");
    dryer.blowDryierBigParticlesPrefab = ParticleSystem::TemplateOf("particles/hair-tools#gusts");
    dryer.blowDryierSmallParticlesPrefab = ParticleSystem::TemplateOf("particles/hair-tools#warmAir");
    kit.AddIcon(ToolType::Blowdryier, {"art/tools/dryer", "clips/icon-motions#whirr"});
}

}  // namespace

void FillShower(StationKit& kit) {
    AddShampoo(kit);
    AddTowel(kit);
    AddDryer(kit);
    // The shower's tool is added before its hanging icon, in the same tool-then-icon order as the
    // other helpers.
    AddWater(kit);
    AddShowerHead(kit);
}
