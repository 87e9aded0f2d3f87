/*
 * Brings the finished rooms of the strip to life by looking up named layers and attaching
 * components and tap answers to them. EnlivenRooms is the way in and hands its helpers nodes found
 * by path, so the places, walls and counters must stand before it runs. Many things need only a
 * row in kPlants or kProps, or a shared name prefix, while the clock, the window, the cat on the
 * landing and the radio are wired by hand. What is set up here lives on the nodes afterwards.
 */
#include "scenes/salon/LivingRooms.h"

#include "core/Layers.h"
#include "core/game/Game.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/base/Json.h"
#include "engine/gfx/Art.h"
#include "engine/physics/Collider.h"
#include "salon/radio/Radio.h"
#include "salon/set/BackgroundManager.h"
#include "salon/set/Clock.h"
#include "salon/tools/IconShadows.h"
#include "scenes/common/Plants.h"
#include "scenes/common/TapAnswers.h"

namespace {

constexpr Vec3 kRadioTarget{0.56f, 0.52f, 0.02f};
constexpr Vec3 kRadioMiddle{0.0f, 0.21f, 0.0f};
// The dial is drawn pointing up. Its angles count from straight down, so that the tunes' do not cross 0.
constexpr float kDialUp = 180.0f;
// These are degrees about the forward axis. The tunes sweep 200 degrees, from 100 to 300, and pass
// kDialUp on the way; off lies 60 short of the first tune. Counted from straight up, the same
// sweep would run from -80 to 120 and so cross 0.
constexpr float kDialOff = 40.0f;
constexpr float kDialFirstTune = 100.0f;
constexpr float kDialLastTune = 300.0f;

// The hands are layers found by name under the wall, and Clock gets their addresses, so they must
// live as long as it does. Curves are given for the second and minute hands alone. The tail is no
// part of Clock: a ClipPlayer of its own plays "wag" by itself.
void AddClock(Node& wall) {
    auto& clock = wall.Require("clock").Add<Clock>();
    clock.hoursTrans = &wall.Require("clock-hours");
    clock.minutesTrans = &wall.Require("clock-minutes");
    clock.secondsTrans = &wall.Require("clock-seconds");
    clock.secondsCurve = Curve::Load("curves/scenery#secondHand");
    clock.minutesCurve = Curve::Load("curves/scenery#minuteHand");
    wall.Require("clock-tail").Add<ClipPlayer>("clips/scenery").autoPlay = "wag";
    AnswerTaps(wall.Require("clock"), {"clips/props#Rock", "audio/salon#clockTap"});
}

// Past the street, which is seen through the glass.
constexpr float kGlassSetBack = 0.05f;

// The hair corner's window frame shudders under a knock, and its glass glints wherever no part of the street is under
// the finger.
void AnswerWindow(Node& wall) {
    AnswerTaps(wall.Require("window-frame"), {"clips/props#Knock", "audio/salon#windowTap"});
    // The finger meets the glass, but the answer names another layer, "window-twinkle". The empty
    // braces stand where a plant lists its leaves, since the glass has no further parts.
    AnswerTaps(wall.Require("window-glass"),
               {"clips/props#Twinkle", "audio/salon#glassTap", &wall.Require("window-twinkle"), {}, kGlassSetBack});
}

// A row from which AnswerPlant builds the names of the layers. The row with "landing" and 5 asks
// StairsDown/wall for "pot-landing" and for "leaf-landing-1" to "leaf-landing-5". The art has to
// number its leaves from 1 without a gap, and the count, the art and the clip's tracks change
// together.
struct PlantLook {
    std::string_view wall;   // below the strip
    std::string_view place;  // "shelf" names "pot-shelf" and its leaves "leaf-shelf-1" on
    int leaves;
    std::string_view clip;  // with a track for each leaf
};

// The potted plants on the walls, on shelves and on stands.
constexpr PlantLook kPlants[] = {
    {"Hair/wall", "shelf", 5, "clips/props#ShelfRustle"},
    {"Face/wall", "shelf", 5, "clips/props#ShelfRustle"},
    {"Hair/wall", "corner", 3, "clips/props#CornerRustle"},
    {"StairsUp/wall", "hall", 3, "clips/props#HallRustle"},
    {"StairsDown/wall", "landing", 5, "clips/props#LandingRustle"},
};

// A potted plant rustles all its leaves, wherever the finger meets the pot or a leaf.
void AnswerPlant(Node& strip, const PlantLook& plant) {
    // Names are looked up under the row's own wall, so two rooms may share a place name: "shelf"
    // stands for one plant in Hair and for another in Face.
    Node& wall = strip.Require(plant.wall);
    std::vector<const Node*> leaves;
    for (int leaf = 1; leaf <= plant.leaves; ++leaf)
        leaves.push_back(&wall.Require(fmt::format("leaf-{}-{}", plant.place, leaf)));
    // The pot is registered, and the leaves go along as further parts that take the finger. The
    // wall is named too because the pot and the leaves are all found below it, and one clip has to
    // reach all the leaves.
    AnswerTaps(wall.Require(fmt::format("pot-{}", plant.place)),
               {plant.clip, "audio/salon#plantTap", &wall, std::move(leaves)});
}

// The things on the walls and counters that a child will poke.
constexpr PropAnswer kProps[] = {
    {"Hair/wall/lamp-main", "clips/props#Swing", "audio/salon#lampTap"},
    {"Hair/wall/bottles", "clips/props#Jiggle", "audio/salon#shelfTap"},
    {"Hair/wall/hang-ivy", "clips/props#Swing", "audio/salon#plantTap"},
    {"Hair/wall/portrait-puffs", "clips/props#Tilt", "audio/salon#frameTap"},
    {"Hair/wall/portrait-curls", "clips/props#Tilt", "audio/salon#frameTap"},
    {"Hair/wall/picture-rainbow", "clips/props#Tilt", "audio/salon#frameTap"},
    {"Hair/wall/hood-dryer", "clips/props#Rumble", "audio/salon#dryerTap"},
    {"Hair/wall/window-box", "clips/props#Jiggle", "audio/salon#plantTap"},
    {"Hair/counter/towels", "clips/props#Hop", "audio/salon#clothTap"},
    {"Hair/counter/jar", "clips/props#Hop", "audio/salon#shelfTap"},
    {"Face/wall/hang-butterfly-1", "clips/props#Flutter", "audio/salon#butterflyTap"},
    {"Face/wall/hang-butterfly-2", "clips/props#Flutter", "audio/salon#butterflyTap"},
    {"Face/wall/hang-star-1", "clips/props#Bounce", "audio/salon#starTap"},
    {"Face/wall/hang-star-2", "clips/props#Bounce", "audio/salon#starTap"},
    {"Face/wall/mirror", "clips/props#Sway", "audio/salon#mirrorTap"},
    {"Face/wall/perfumes", "clips/props#Jiggle", "audio/salon#shelfTap"},
    {"Face/wall/polishes", "clips/props#Jiggle", "audio/salon#shelfTap"},
    {"Face/wall/picture-lips", "clips/props#Tilt", "audio/salon#frameTap"},
    {"Face/wall/picture-eye", "clips/props#Tilt", "audio/salon#frameTap"},
    {"Face/counter/brushes", "clips/props#Jiggle", "audio/salon#shelfTap"},
    {"Face/counter/perfume", "clips/props#Hop", "audio/salon#perfumeTap"},
    {"Style/wall/bird", "clips/props#BirdHop", "audio/salon#birdTap"},
    {"Style/wall/hat-boxes", "clips/props#Jiggle", "audio/salon#boxTap"},
    {"Style/wall/dress-form", "clips/props#Rumble", "audio/salon#clothTap"},
    {"Style/wall/hats", "clips/props#Wobble", "audio/salon#standTap"},
    {"Style/wall/necklaces", "clips/props#Dangle", "audio/salon#beadsTap"},
    {"Style/wall/long-mirror", "clips/props#Wobble", "audio/salon#mirrorTap"},
    {"Style/counter/hat-box", "clips/props#Hop", "audio/salon#boxTap"},
    {"Style/counter/folded", "clips/props#Hop", "audio/salon#clothTap"},
    {"Misc/wall/portrait-beard", "clips/props#Tilt", "audio/salon#frameTap"},
    {"Misc/wall/portrait-moustache", "clips/props#Tilt", "audio/salon#frameTap"},
    {"Misc/wall/hang-sign", "clips/props#Swing", "audio/salon#frameTap"},
    {"Misc/wall/pole", "clips/props#Hop", "audio/salon#poleTap"},
    {"Misc/wall/towels", "clips/props#Dangle", "audio/salon#clothTap"},
    {"Misc/wall/lamp-left", "clips/props#Swing", "audio/salon#lampTap"},
    {"Misc/wall/lamp-right", "clips/props#Swing", "audio/salon#lampTap"},
    {"Misc/wall/tonics", "clips/props#Jiggle", "audio/salon#shelfTap"},
    {"Misc/wall/mirror", "clips/props#Tilt", "audio/salon#mirrorTap"},
    {"Misc/counter/tonic", "clips/props#Hop", "audio/salon#shelfTap"},
    {"Misc/counter/cactus", "clips/props#Jiggle", "audio/salon#cactusTap"},
    {"StairsUp/wall/lamp-hall", "clips/props#Swing", "audio/salon#lampTap"},
    {"StairsUp/wall/hang-ivy", "clips/props#Swing", "audio/salon#plantTap"},
    {"StairsUp/wall/picture-house", "clips/props#Tilt", "audio/salon#frameTap"},
    {"StairsUp/wall/picture-cat", "clips/props#Tilt", "audio/salon#frameTap"},
    {"StairsUp/counter/vase", "clips/props#Hop", "audio/salon#shelfTap"},
    {"StairsUp/counter/watering-can", "clips/props#Hop", "audio/salon#canTap"},
    {"StairsUp/counter/albums", "clips/props#Hop", "audio/salon#boxTap"},
    {"StairsDown/wall/garland", "clips/props#Sag", "audio/salon#flagTap"},
    {"StairsDown/wall/snapshots", "clips/props#Jiggle", "audio/salon#frameTap"},
    {"StairsDown/wall/porthole", "clips/props#Boing", "audio/salon#mirrorTap"},
    {"StairsDown/counter/boxes", "clips/props#Jiggle", "audio/salon#boxTap"},
    {"StairsDown/counter/yarn-basket", "clips/props#Hop", "audio/salon#clothTap"},
    {"StairsDown/counter/cat-bowl", "clips/props#Hop", "audio/salon#bowlTap"},
    {"floor-divider/sconce", "clips/props#Tilt", "audio/salon#lampTap"},
    {"floor-divider/ivy", "clips/props#Swing", "audio/salon#plantTap"},
    {"PhotoStudio/wall/prints", "clips/props#Dangle", "audio/salon#clothTap"},
    {"PhotoStudio/wall/props", "clips/props#Jiggle", "audio/salon#boxTap"},
    {"PhotoStudio/wall/softbox-left", "clips/props#Wobble", "audio/salon#lampTap"},
    {"PhotoStudio/wall/softbox-right", "clips/props#Wobble", "audio/salon#lampTap"},
    {"PhotoStudio/wall/truss", "clips/props#Rattle", "audio/salon#trussTap"},
    {"PhotoStudio/wall/backdrop/backdrop-frame/curtain-left", "clips/props#Billow", "audio/salon#clothTap"},
    {"PhotoStudio/wall/backdrop/backdrop-frame/curtain-right", "clips/props#Billow", "audio/salon#clothTap"},
    {"PhotoStudio/wall/backdrop/backdrop-frame/pelmet", "clips/props#Dangle", "audio/salon#lampTap"},
};

// Lets every layer of `wall` whose name starts with `prefix` answer in the same way.
void AnswerEach(Node& wall, std::string_view prefix, std::string_view clip, std::string_view sound) {
    // Only the wall's direct children are tested, not layers deeper down. The loop walks a copy of
    // the list, so it would hold even if a call in its body changed the wall's children. If no
    // name matches, nothing happens.
    for (Node* layer : std::vector(wall.Children())) {
        if (layer->name.starts_with(prefix)) AnswerTaps(*layer, {clip, sound});
    }
}

// The cat asleep on the landing of the stairs down wakes under a finger, and its shadow stays on the cushion.
void AnswerLandingCat(Node& strip) {
    Node& stairs = strip.Require("StairsDown/stairs-down/stairs");
    Node& cat = stairs.Require("cat");
    AnswerTaps(cat, {"clips/props#Stretch", "audio/salon#catTap"});
    // The shadow is a layer of its own, tied to the cat here only through its target. The clip is
    // given to the cat's node, not to the stairs that hold them both.
    stairs.Require("cat-shadow").Add<SimpleShadow>().target = &cat;
}

// Makes the four nodes by which Radio handles its dial: marks for off, the first tune and the last
// tune, and the pivot that carries the dial. All four share one position and one parent, so their
// angles can be compared directly.
void AddDial(Radio& radio) {
    Node& dial = radio.GetNode().Require("dial");
    Node& body = *dial.Parent();
    // Puts a node beside the dial, at the dial's local position. That position is read anew in
    // each call, so all four calls have to come before the dial moves under the pivot; afterwards
    // it would be measured from the pivot and no longer from the body.
    const auto turned = [&](const char* name, float angle) {
        Node& node = body.AddChild(name, dial.LocalPosition());
        node.SetLocalEuler(kForward * angle);
        return &node;
    };
    radio._dialOffTargetPivot = turned("off", kDialOff);
    radio._dialStartTargetPivot = turned("first tune", kDialFirstTune);
    radio._dialEndTargetPivot = turned("last tune", kDialLastTune);
    // The pivot starts at 180, which stands for a dial pointing up. From there the first tune lies
    // 80 degrees one way and the last tune 120 degrees the other.
    radio._dialPivot = turned("dial pivot", kDialUp);
    dial.SetParent(radio._dialPivot);
}

// Adds the drawing and then fills in the fields that Radio works with. They are set after Add has
// returned, so nothing that runs within Add can count on them.
void AddRadio(Node& place) {
    Node& node = AddArt(place, "art/salon/radio");
    node.layer = Layers::ToolIcon;
    auto& radio = node.Add<Radio>();
    radio.radioOnSound = SAEffect::OfClip("sounds/salon/radio-on");
    radio.radioOffSound = SAEffect::OfClip("sounds/salon/radio-off");
    radio.radioTuningSound = SAEffect::OfClip("sounds/salon/radio-tuning");
    radio._touchCollider = &node.Add<BoxCollider>(kRadioTarget, kRadioMiddle);
    radio._graphicsPivot = &node.Require("body");
    radio._animator = &node.Add<StateAnimator>();
    radio._animator->SetMachine(StateMachine::Load("machines/radio"));

    const Json curves = Json::Load("curves/scenery");
    // The order is press, release, bounce. The middle one is a plain Curve and the outer two are
    // of another type, so a new entry has to keep to these places.
    radio._radioAnimations = {NormalizedVector2AnimationCurve::FromJson(curves["radioPress"]),
                              Curve::FromJson(curves["radioRelease"]),
                              NormalizedVector2AnimationCurve::FromJson(curves["radioBounce"])};
    AddDial(radio);
}

}  // namespace

// Paths start at the strip, so renaming a place, wall or counter means changing the calls here and
// the tables above. The game is used for its background manager alone, which must exist by now.
void EnlivenRooms(Game& game, Node& strip) {
    SwayPlants(game.backgroundManager->backgroundPlants, strip);
    AddClock(strip.Require("Hair/wall"));
    AnswerWindow(strip.Require("Hair/wall"));
    AnswerTaps(strip.Require("Hair/counter/cat"), {"clips/props#Stir", "audio/salon#catTap"});
    for (const PlantLook& plant : kPlants)
        AnswerPlant(strip, plant);
    // The garments flap on their pegs, the bunting sags on its tacks, and the studio's spotlights swing from the truss.
    AnswerEach(strip.Require("Style/wall"), "hang-", "clips/props#Flap", "audio/salon#clothTap");
    // Prefixes spare a row in kProps for each flag or lamp: a new "bunting-" layer answers by its
    // name alone. It should not get a row as well, or AnswerTaps would be called for it twice.
    // Hair's "hang-ivy" does need its row, since only the Style wall is searched for "hang-".
    AnswerEach(strip.Require("Hair/wall"), "bunting-", "clips/props#Sag", "audio/salon#flagTap");
    AnswerEach(strip.Require("PhotoStudio/wall/truss"), "lamp-", "clips/props#Swing", "audio/salon#lampTap");
    AnswerTapsOfAll(strip, kProps);
    AnswerLandingCat(strip);
    AddRadio(strip.Require("Misc/wall/radio"));
}
