/*
 * Builds the two staircases. Each gets art on the wall with a hidden glow, a touch box, a clip
 * player and an icon that names the station it leads to. The art hangs from the station's parent
 * and the icon from the station, so the shared stairs location is what pairs them.
 */
#include "core/game/Game.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"
#include "salon/set/BackgroundManager.h"
#include "salon/set/ToolGUIStairs.h"
#include "scenes/salon/Scenery.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

namespace {

// Just in front of the wall, so the two don't share a plane.
constexpr float kStairsZ = kWallZ + 0.01f;

void AddStairs(StationKit& kit, std::string_view art, Stairs::StairsLocation location, MultiStationType leadsTo) {
    Node& node = AddArt(*kit.node.Parent(), art, kForward * kStairsZ);
    Node& glow = node.Require("glow");
    // The glow is active but fully transparent, so raising its alpha is enough to show it.
    glow.SetActive(true);
    glow.Get<Renderer>()->tint.a = 0.0f;

    // The box starts at one marker and grows to take in the other. Markers at (-1, 0) and (1, 2)
    // give a box 2 wide and 2 high around (0, 1). The small starting depth keeps it from being
    // flat when both markers have the same z.
    Bounds area{node.Require("touch-min").LocalPosition(), kForward * 0.01f};
    area.Include(node.Require("touch-max").LocalPosition());
    auto& stairs = node.Add<Stairs>();
    stairs.stairsLocation = location;
    stairs.stairCollider = &node.Add<BoxCollider>(area.Size(), area.center);
    stairs.animation = &node.Add<ClipPlayer>("clips/stairs");
    stairs.animation->autoPlay = "StairsInActiveAnimaton";
    // The background manager must exist by now. It keeps a plain pointer, so the stairs have to
    // live as long as they are in its list.
    kit.game.backgroundManager->stairs.push_back(&stairs);

    auto& icon = kit.node.AddChild("Stairs icon").Add<ToolGUIStairs>();
    icon.stairsLocation = location;
    icon.stairsToStation = leadsTo;
    icon.isToolOnTable = false;
}

}  // namespace

// Each staircase leads past the other one, to the first place with something to do.

void FillUpStairs(StationKit& kit) {
    AddStairs(kit, "art/salon/stairs-up", Stairs::StairsLocation::UpStairs, MultiStationType::PhotoStudio);
}

void FillDownStairs(StationKit& kit) {
    AddStairs(kit, "art/salon/stairs-down", Stairs::StairsLocation::DownStairs, MultiStationType::Style);
}
