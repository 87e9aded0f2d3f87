/*
 * Lays the salon's places side by side along x and fills each with its room and stations. The
 * table in Places() drives it: BuildStrip walks the places, BuildPlace sets one up, and
 * BuildStation lets a station's fill function work through a StationKit before supplying defaults
 * for what that function left unset. The built places go into the station manager in table order.
 * BuildChair is separate and hangs the chair below the node it is given.
 */
#include "scenes/salon/Strip.h"

#include "core/game/Game.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/gfx/Art.h"
#include "engine/physics/Collider.h"
#include "salon/set/Chair.h"
#include "salon/stations/MultiStation.h"
#include "salon/stations/StationManager.h"
#include "scenes/salon/LivingRooms.h"
#include "scenes/salon/Scenery.h"
#include "scenes/salon/Shelf.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

namespace {

constexpr float kCounterEdgeHeight = 1.045f;
constexpr Vec3 kChairPosition{0.0f, 1.78f, -1.12f};  // it is drawn around the middle of the head

struct StationPlan {
    StationType type;
    void (*fill)(StationKit&);
    BoxLook box{};  // a station without an emblem has no box
};

struct PlacePlan {
    const char* name;
    MultiStationType type;
    const char* wall;
    const char* counter;
    std::vector<StationPlan> stations;
};

// From right to left, as x grows. The shower has to be at the lowest x: the chair counts on it.
std::vector<PlacePlan> Places() {
    using enum StationType;
    // A box shows three tools unless its third value says otherwise, as Colour does with 2.
    return {
        {"Hair",
         MultiStationType::Hair,
         "art/salon/hair-wall",
         "art/salon/hair-counter",
         {{Cutting, FillCutting, {"art/emblems/cutting", 0xa9dccd}},
          {Curling, FillCurling, {"art/emblems/curling", 0xffc9d4}},
          {Colour, FillColour, {"art/emblems/colour", 0xffe08f, 2}},
          {Braiding, FillBraiding, {"art/emblems/braiding", 0xd5c2f2}},
          {Shower, FillShower, {"art/emblems/shower", 0xaedcf7}}}},
        {"Misc",
         MultiStationType::Misc,
         "art/salon/barber-wall",
         "art/salon/barber-counter",
         {{Beard, FillBeard, {"art/emblems/beard", 0xaedcf7}}, {Bands, FillBands, {"art/emblems/bands", 0xffe08f}}}},
        {"Face",
         MultiStationType::Face,
         "art/salon/face-wall",
         "art/salon/face-counter",
         {{MakeUp, FillMakeUp, {"art/emblems/make-up", 0xffc9d4}},
          {FacePaint, FillFacePaint, {"art/emblems/face-paint", 0xa9dccd}},
          {Eyelashes, FillEyelashes, {"art/emblems/eyelashes", 0xd5c2f2}},
          {MakeupStamps, FillMakeupStamps, {"art/emblems/stickers", 0xaedcf7}}}},
        {"Style",
         MultiStationType::Style,
         "art/salon/style-wall",
         "art/salon/style-counter",
         {{Clothes, FillClothes, {"art/emblems/clothes", 0xffe08f}},
          {HatsGlasses, FillHatsGlasses, {"art/emblems/hats-glasses", 0xa9dccd}},
          {Accessories, FillAccessories, {"art/emblems/accessories", 0xd5c2f2}}}},
        {"StairsUp",
         MultiStationType::StairsUp,
         "art/salon/stairs-up-wall",
         "art/salon/stairs-up-counter",
         {{UpStairs, FillUpStairs}}},
        {"StairsDown",
         MultiStationType::StairsDown,
         "art/salon/stairs-down-wall",
         "art/salon/stairs-down-counter",
         {{DownStairs, FillDownStairs}}},
        {"PhotoStudio",
         MultiStationType::PhotoStudio,
         "art/studio/studio-wall",
         "art/studio/studio-counter",
         {{Photo, FillPhoto}}},
    };
}

// The counter top. A finger leaves the table at one and a half times the height of its edge on the screen.
BoxCollider& AddCounterArea(Node& node) {
    // Reaches from the floor, at y 0, up to 1.045 and across the whole width of the place.
    return node.Add<BoxCollider>(Vec3(kPlaceSpacing, kCounterEdgeHeight, 0.02f),
                                 Vec3(0.0f, kCounterEdgeHeight / 2, 0.01f));
}

void PleaseOnLeaving(CharacterReactionSubModule& reaction) {
    reaction.canTriggerGenericCharacterReaction = true;
    reaction.reactionProbability = 0.3f;
    reaction.negPosProbability = 1.0f;
}

Station& BuildStation(Game& game, Node& place, const StationPlan& plan) {
    StationKit kit(game, place.AddChild(std::string(ToString(plan.type))));
    // Switched off before the fill function adds anything, and left off on return.
    kit.node.SetActive(false);
    plan.fill(kit);
    kit.LayOutRow();

    // Returns the station that the fill function made, or adds a plain Station if it made none.
    Station& station = kit.GetStation();
    station.type = plan.type;
    station.canBeSelectedInPanel = !plan.box.emblem.empty();
    if (!station.collider) station.collider = &AddCounterArea(kit.node);
    // The stairs and photo stations stop here: without an emblem they get no box, default intro
    // sound or default reaction.
    if (!station.canBeSelectedInPanel) return station;

    station.multiToolBoxGUI = &AddShelfBox(station, plan.box, kit.IconArt());
    if (!station.stationIntroSound) station.stationIntroSound = SAEffect::OfClip("sounds/salon/station-intro");
    // The fill function has run already, so a reaction it switched on wins over this default.
    if (!station.characterReaction.canTriggerGenericCharacterReaction) PleaseOnLeaving(station.characterReaction);
    return station;
}

MultiStation& BuildPlace(Game& game, Node& node, const PlacePlan& plan) {
    auto& place = node.Add<MultiStation>();
    place.multiStationType = plan.type;
    place.multiStationCollider = &AddCounterArea(node);
    place.canDragLeft = plan.type != MultiStationType::StairsUp;
    place.canDragRight = plan.type != MultiStationType::StairsDown;
    // StairsUp cannot be dragged left and StairsDown cannot be dragged right, so both get
    // characterFollows false and the PreviousStation offset, while the other five places follow.
    place.characterFollows = place.canDragLeft && place.canDragRight;
    if (!place.characterFollows) place.characterOffset = MultiStation::CharacterOffset::PreviousStation;
    // Hair with its five stations gets a shelf, StairsUp with one does not, and AddRoom is told
    // the same.
    place.hasShelf = plan.stations.size() > 1;

    AddRoom(node, plan.wall, plan.counter, place.hasShelf);
    for (const StationPlan& station : plan.stations) {
        // These are the built, switched-off stations themselves, in the order of the plan.
        place.stationPrefabs.push_back(&BuildStation(game, node, station));
    }
    return place;
}

}  // namespace

Node& BuildStrip(Game& game) {
    Node& strip = Node::Create("Strip");
    float x = 0.0f;
    for (const PlacePlan& plan : Places()) {
        game.stationManager->multiStations.push_back(&BuildPlace(game, strip.AddChild(plan.name, kRight * x), plan));
        // Hair stands at 0, Misc at one kPlaceSpacing and PhotoStudio, the seventh, at six.
        x += kPlaceSpacing;
    }
    // Both calls take the whole strip, so they wait until the places are below it.
    JoinRooms(game, strip);
    EnlivenRooms(game, strip);
    BuildShelf(game);
    BuildDots(game);
    return strip;
}

Node& BuildChair(Node& characterPivot) {
    Node& node = characterPivot.AddChild("Chair");
    // _chair points at the layer "seat" alone. The offset kChairPosition is on the drawing, so it
    // does not shift the node returned or whoever is put below it.
    node.Add<Chair>()._chair = &AddArt(node, "art/salon/chair", kChairPosition).Require("seat");
    return node;
}
