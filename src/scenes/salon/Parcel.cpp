/*
 * Packs a station's tools into a parcel that bursts and sends them flying to their places on the
 * counter. DeliverInParcel lays out the row at once, marks where each flying icon will land and
 * stores a template. BuildParcel runs when that template is used, and adds the box, its machine
 * and a flight path for each landing place. The machines report back through named events.
 */
#include "scenes/salon/Parcel.h"

#include "core/sound/AudioManager.h"
#include "engine/anim/StateAnimator.h"
#include "engine/gfx/Art.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "salon/stations/Station.h"
#include "salon/unboxing/FlightPath.h"
#include "salon/unboxing/UnboxToolGUI.h"
#include "scenes/salon/StationKit.h"

namespace {

// A finger on anything taller would be taken for a stroke.
constexpr float kParcelScale = 0.82f;
constexpr Vec3 kTarget{0.62f, 0.56f, 0.05f};
constexpr Vec3 kTargetMiddle{0.0f, 0.21f, 0.0f};
// No more icons than this may fly, for the flight machine has no further paths. Change it only
// together with that machine.
constexpr size_t kPathCount = 5;  // as in machines/parcel-flight
constexpr float kFlightZ = 0.03f;
constexpr float kAheadOfHalo = 0.01f;

// The name serves twice, as the node's name and as the key in the particle file: "halo" is
// configured from "particles/parcel#halo".
ParticleSystem& AddParticles(Node& parent, const char* name) {
    auto& particles = parent.AddChild(name).Add<ParticleSystem>();
    particles.Configure(fmt::format("particles/parcel#{}", name));
    return particles;
}

StateAnimator& AddMachine(Node& node, std::string_view name) {
    auto& animator = node.Add<StateAnimator>();
    animator.SetMachine(StateMachine::Load(name));
    return animator;
}

void AddBox(UnboxToolGUI& parcel, UnboxAnimationEvents& events) {
    Node& box = parcel.root->AddChild("animated box");
    Node& art = AddArt(box.AddChild("squeeze"), "art/salon/parcel");
    art.SetLocalScale(kParcelScale);
    // The mouth is the parent of the tap particles and the start of the flights. AddFlights reads
    // it from boxRoot, so AddBox has to run first.
    parcel.boxRoot = &art.Require("mouth");
    parcel.boxAnimator = &AddMachine(box, "machines/parcel");
    parcel.boxAnimator->On("BoxExploding", &events, &UnboxAnimationEvents::BoxExploding);
    parcel.boxAnimator->On("CharacterLookUp", &parcel, &UnboxToolGUI::CharacterLookUp);
    parcel.holdCurve = Curve::Load("curves/scenery#parcelHold");
    parcel.slowMoCurve = Curve::Load("curves/scenery#parcelSlowMotion");
    parcel.unboxingStepSounds = {SAEffect::OfClip("sounds/salon/parcel-first-tap"),
                                 SAEffect::OfClip("sounds/salon/parcel-second-tap")};
    parcel.unboxingSound = SAEffect::OfClip("sounds/salon/parcel-burst");

    parcel.tapParticleSystem = &AddParticles(*parcel.boxRoot, "tap");
    parcel.toolParticleSystem = &AddParticles(parcel.GetNode(), "halo");
    parcel.boxExplodeParticleSystem = &AddParticles(parcel.GetNode(), "burst");
    parcel.smallSmokeParticleSystem = &AddParticles(parcel.GetNode(), "puff");
}

void AddFlights(UnboxToolGUI& parcel, UnboxAnimationEvents& events, const std::vector<Node*>& ends) {
    Node& flights = parcel.GetNode().AddChild("flights");
    for (Node* end : ends) {
        // The list grows by one in each round, so the names count from 1: path-1, path-2 and so
        // on.
        Node& node = flights.AddChild(fmt::format("path-{}", parcel.flyingToolsPivots.size() + 1));
        auto& path = node.Add<FlightPath>();
        path.from = parcel.boxRoot;
        path.to = end;

        Node& pivot = node.AddChild("arc", kForward * kFlightZ).AddChild("pivot");
        pivot.SetLocalRotation(AngleAxis(-90.0f, kRight));
        parcel.flyingToolsPivots.push_back({&pivot, path.to, &AddParticles(flights, "puff")});
    }

    const auto landing = SAEffect::OfClip("sounds/salon/parcel-tool-land");
    // The machine is the same however few tools fly. With 3 landing places, event 4 plays no sound
    // but is still passed on to ToolFallDown. The sound and the count are copied, as the callback
    // outlives this function.
    const auto land = [&events, landing, count = int(ends.size())](const AnimationEvent& event) {
        if (int(event.number) <= count) AudioManager::PlayEffect(landing);
        events.ToolFallDown(int(event.number));
    };
    parcel.toolsAnimation = &AddMachine(flights, "machines/parcel-flight");
    parcel.toolsAnimation->On("ToolFallDown", {&events, land});
}

UnboxToolGUI& BuildParcel(Node& node, const std::vector<Node*>& ends) {
    node.SetLocalPosition(kUp * StationKit::kFootHeight);
    auto& parcel = node.Add<UnboxToolGUI>();
    parcel.triggerLookAt = false;
    parcel.root = &node.AddChild("root");
    parcel.collider = &parcel.root->AddChild("target").Add<BoxCollider>(kTarget, kTargetMiddle);

    auto& events = node.Add<UnboxAnimationEvents>();
    events.unboxToolGui = &parcel;
    AddBox(parcel, events);
    AddFlights(parcel, events, ends);
    return parcel;
}

// Makes the icon tumble about its middle as it flies, and returns that point of the world.
Vec3 MarkMiddle(ToolGUI& icon) {
    Node& art = *icon.unboxingObject;
    // The mark lies 0.01 behind the middle of the inked part, so when it is brought onto a point,
    // the drawing stands that much nearer to the viewer.
    icon.unboxingObjectOffset = &art.AddChild("middle", InkBounds(art, art).center - kForward * kAheadOfHalo);
    return icon.unboxingObjectOffset->Position();
}

}  // namespace

void DeliverInParcel(StationKit& kit, int priority) {
    Station& station = kit.GetStation();
    station.unboxPriority = priority;
    // The row comes first, because the choice of the leftmost icon and the landing places below
    // both read world positions.
    kit.LayOutRow();
    const std::vector<ToolGUI*> icons = kit.node.AllInChildren<ToolGUI>(true);
    // The first icon, the one furthest to the left, takes over once the parcel is open.
    if (!station.selectedToolGUI && !icons.empty()) {
        // The camera looks against the z axis, so x grows towards the viewer's left and the
        // leftmost icon has the greatest x.
        station.selectedToolGUI =
            *std::ranges::max_element(icons, {}, [](const ToolGUI* icon) { return icon->GetNode().Position().x; });
    }
    std::vector<Node*> ends;
    for (ToolGUI* icon : icons) {
        // Icons are taken in the order they are found. One without an unboxingObject uses up no
        // path; of seven icons with one such among them, five fly and the last stays out.
        icon->isFlyingWhenUnboxing = icon->unboxingObject && ends.size() < kPathCount;
        if (!icon->isFlyingWhenUnboxing) continue;
        ends.push_back(&kit.Counter().AddChild("landing place"));
        ends.back()->SetPosition(MarkMiddle(*icon));
    }
    // The list is captured by value, since the template is used after this function has returned.
    kit.GetStation().unboxToolGUIPrefab = {"Parcel",
                                           [ends](Node& node) -> UnboxToolGUI& { return BuildParcel(node, ends); }};
}
