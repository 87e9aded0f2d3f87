/*
 * Puts up each place's wall and counter, and then what lies between and beyond the places.
 * JoinRooms needs all the places in the strip already, at their final positions, since it works
 * out the seams from them.
 */
#include "scenes/salon/Scenery.h"

#include "core/game/Game.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"
#include "render/scene/CameraManager.h"
#include "salon/set/FloorScenery.h"
#include "scenes/common/TapAnswers.h"
#include "scenes/salon/Street.h"

namespace {

constexpr float kHandleHeight = 0.745f;
constexpr float kEndWallWidth = 6.0f;
constexpr float kPillarZ = kWallZ + 0.05f;
constexpr float kBeyondZ = kWallZ + 0.04f;
constexpr float kPostZ = kCounterZ + 0.01f;
constexpr float kDividerZ = kCounterZ + 0.015f;
// Far enough behind a counter for all the things on it to answer first, and still before the character.
constexpr float kBehindCounter = 0.3f;

void AddBeyond(Game& game, Node& place, std::string_view art, float wallX) {
    auto& beyond = place.Add<FloorScenery>();
    beyond.scenery = &AddArt(place, art, kForward * kBeyondZ);
    beyond.viewer = &game.cameraManager->mainCamera->GetNode();
    beyond.wallX = wallX;
}

// A wide window sees past an end wall while the strip is pulled too far, so the paper goes on.
void ExtendWall(Node& place, std::string_view paper, std::string_view wainscot, float side) {
    AddArt(place, paper, {side * kEndWallWidth, 0.0f, kWallZ});
    AddArt(place, wainscot, {side * kEndWallWidth, 0.0f, kWallZ + 0.001f});
}

}  // namespace

void AddRoom(Node& place, std::string_view wall, std::string_view counter, bool hasShelf) {
    // The art's root is renamed so that paths such as "Hair/wall" work the same in every place,
    // whichever drawing it uses.
    AddArt(place, wall, kForward * kWallZ).name = "wall";
    Node& front = AddArt(place, counter, kForward * kCounterZ);
    front.name = "counter";
    CoverProps(front.Require("counter"), kBehindCounter);
    if (hasShelf) AddArt(place, "art/salon/shelf-handle", {0.0f, kHandleHeight, kPostZ});
}

void JoinRooms(Game& game, Node& strip) {
    Node& hair = strip.Require("Hair");
    Node& lowerLanding = strip.Require("StairsUp");
    Node& upperLanding = strip.Require("StairsDown");
    Node& studio = strip.Require("PhotoStudio");

    // The loop walks a copy, because AddArt adds pillars and posts to the strip while it runs;
    // they must be neither visited nor allowed to upset the list.
    for (const Node* place : std::vector(strip.Children())) {
        // The seam lies half a spacing beyond the place's middle: a place at 4 has it at 6.
        const float x = place->Position().x + kPlaceSpacing / 2;
        if (place == &lowerLanding) {
            AddArt(strip, "art/salon/floor-divider", {x, 0.0f, kDividerZ});
            AddBeyond(game, lowerLanding, "art/salon/stairs-up-beyond", x);
            // Both landings get the same wallX, for the divider between the floors stands between
            // them. The studio has no seam here, as it ends the strip.
            AddBeyond(game, upperLanding, "art/salon/stairs-down-beyond", x);
        } else if (place != &studio) {
            CoverProps(AddArt(strip, "art/salon/pillar", {x, 0.0f, kPillarZ}), 0.0f);
            AddArt(strip, "art/salon/counter-post", {x, 0.0f, kPostZ});
        }
    }
    BuildStreet(game, hair);
    ExtendWall(hair, "art/salon/hair-wall#paper-left", "art/salon/hair-wall#wainscot", -1.0f);
    ExtendWall(studio, "art/studio/studio-wall#paper", "art/studio/studio-wall#wainscot", 1.0f);
}
