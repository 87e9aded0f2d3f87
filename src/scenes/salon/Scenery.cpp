#include "scenes/salon/Scenery.h"

#include "core/game/Game.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"
#include "render/scene/CameraManager.h"
#include "salon/set/FloorScenery.h"

namespace {

constexpr float kHandleHeight = 0.745f;
constexpr float kStreetZ = kWallZ - 0.03f;
constexpr float kPillarZ = kWallZ + 0.05f;
constexpr float kBeyondZ = kWallZ + 0.04f;
constexpr float kPostZ = kCounterZ + 0.01f;
constexpr float kDividerZ = kCounterZ + 0.015f;

void AddBeyond(Game& game, Node& place, std::string_view art, float wallX) {
    auto& beyond = place.Add<FloorScenery>();
    beyond.scenery = &AddArt(place, art, kForward * kBeyondZ);
    beyond.viewer = &game.cameraManager->mainCamera->GetNode();
    beyond.wallX = wallX;
}

}  // namespace

void AddRoom(Node& place, std::string_view wall, std::string_view counter, bool hasShelf) {
    AddArt(place, wall, kForward * kWallZ).name = "wall";
    AddArt(place, counter, kForward * kCounterZ).name = "counter";
    if (hasShelf) AddArt(place, "art/salon/shelf-handle", {0.0f, kHandleHeight, kPostZ});
}

void JoinRooms(Game& game, Node& strip) {
    Node& hair = strip.Require("Hair");
    Node& lowerLanding = strip.Require("StairsUp");
    Node& upperLanding = strip.Require("StairsDown");
    Node& studio = strip.Require("PhotoStudio");

    for (const Node* place : std::vector(strip.Children())) {
        const float x = place->Position().x + kPlaceSpacing / 2;
        if (place == &lowerLanding) {
            AddArt(strip, "art/salon/floor-divider", {x, 0.0f, kDividerZ});
            AddBeyond(game, lowerLanding, "art/salon/stairs-up-beyond", x);
            AddBeyond(game, upperLanding, "art/salon/stairs-down-beyond", x);
        } else if (place != &studio) {
            AddArt(strip, "art/salon/pillar", {x, 0.0f, kPillarZ});
            AddArt(strip, "art/salon/counter-post", {x, 0.0f, kPostZ});
        }
    }
    AddArt(hair, "art/salon/window-view", kForward * kStreetZ);
}
