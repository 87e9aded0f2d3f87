/*
 * Tests the clip player and the state animator on one small machine, whose clips move a single
 * arm. The arm rests at (0, 10, 0) and the clips' values are added to that, so a rise of 1 reads
 * as 11. Each Note event is appended to a string, which lets a test check the order of events as
 * well as the pose.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

constexpr std::string_view kMachine = R"({
  "clips": {
    "rise": {"tracks": {"arm": {"y": {"linear": [[0, 0], [1, 1]]}}}, "events": [[0, "Note", "go"], [1, "Note", "top"]]},
    "sway": {"wrap": "loop", "length": 0.5, "tracks": {"arm": {"x": 2}}, "events": [[0.25, "Note", "tick"]]},
    "left": {"tracks": {"arm": {"y": -1}}},
    "right": {"tracks": {"arm": {"y": 3}}}
  },
  "parameters": {"Go": "trigger", "Mode": "int", "Lean": "float"},
  "layers": [
    {"any": [{"state": "sway", "when": ["Mode == 2"], "duration": 0.5}],
     "states": {"rest": {"exit": [["Note", "leaving"]], "to": [{"state": "rise", "when": ["Go"], "duration": 0}]},
                "rise": {"clip": "rise", "tag": "Busy", "to": [{"state": "rest", "duration": 0}]},
                "sway": {"clip": "sway"}}},
    {"additive": true, "weight": 0,
     "states": {"lean": {"blend": {"x": "Lean", "clips": [["left", -1], ["right", 1]]}}}}
  ]})";

struct Animation : EngineTest {
    template <class T>
    T& Add() {
        T& animator = root.Add<T>();
        animator.On("Note", [this](const AnimationEvent& event) { notes += event.text + " "; });
        return animator;
    }
    ClipPlayer& Player() {
        auto& player = Add<ClipPlayer>();
        for (const auto& clip : machine->clips) {
            player.AddClip(clip);
        }
        return player;
    }
    StateAnimator& Machine() {
        auto& animator = Add<StateAnimator>();
        animator.SetMachine(machine);
        return animator;
    }

    std::shared_ptr<StateMachine> machine = StateMachine::FromJson(Json::Parse(kMachine));
    Node& root = Node::Create("root");
    // Members are made in the order they are declared, so root must stand before arm.
    Node& arm = root.AddChild("arm", {0, 10, 0});
    std::string notes;
};

}  // namespace

TEST_F(Animation, ClipsMoveFromRestRaiseEventsOnceAndHandOnToTheQueue) {
    ClipPlayer& player = Player();
    player.Play("rise");
    player.Queue("sway");
    Play(0.5f);
    // Half of the one-second rise: 10 + 0.5.
    EXPECT_NEAR(arm.LocalPosition().y, 10.5f, 1e-3f);
    Play(1.5f);
    // The rise ends after one second and leaves y at 11, which sway does not touch. Sway then has
    // a second for two rounds of half a second, so it ticks twice.
    EXPECT_EQ(arm.LocalPosition(), Vec3(2, 11, 0));
    EXPECT_EQ(notes, "go top tick tick ");
    EXPECT_FALSE(player.IsPlaying("rise"));
}

TEST_F(Animation, AClipPlaysBackwardsAndACrossFadeReturnsToRest) {
    ClipPlayer& player = Player();
    // At this speed the one-second clip runs from its end to its start in half a second, so a
    // quarter of a second finds it in the middle.
    player.Find("rise")->speed = -2.0f;
    player.Play("rise");
    Play(0.25f);
    EXPECT_NEAR(arm.LocalPosition().y, 10.5f, 1e-3f);

    player.Play("sway");
    player.CrossFade("rise", 0.2f);
    Play(0.1f);
    // Halfway through the fade sway has half its weight, 2 * 0.5 = 1. The rise has no x of its
    // own, so x goes back to rest.
    EXPECT_NEAR(arm.LocalPosition().x, 1.0f, 1e-3f);
    Play(0.2f);
    EXPECT_NEAR(arm.LocalPosition().x, 0.0f, 1e-3f);
}

TEST_F(Animation, ATriggerIsUsedUpAndAnExitTimeLeadsBack) {
    StateAnimator& animator = Machine();
    animator.SetTrigger("Go");
    Play(0.5f);
    EXPECT_EQ(animator.Current(0).tag, Name("Busy"));
    Play(1.0f);
    // The rise is over after one second and its unconditional transition leads to rest. Had the
    // trigger not been used up, the rise would start again and note a second "go".
    EXPECT_EQ(animator.Current(0).name, Name("rest"));
    EXPECT_EQ(arm.LocalPosition().y, 10.0f);
    EXPECT_EQ(notes, "leaving go top ");
}

TEST_F(Animation, TransitionsFadeAndAdditiveBlendsStackByWeight) {
    StateAnimator& animator = Machine();
    animator.SetInt("Mode", 2);
    animator.SetFloat("Lean", 0.5f);
    animator.SetLayerWeight(1, 0.5f);
    // A step of no length starts the transition, so the whole of the next step counts towards the
    // fade.
    animator.Advance(0.0f);
    animator.Advance(0.25f);
    EXPECT_EQ(animator.Next(0).name, Name("sway"));
    // Sway is halfway through its fade of 0.5, so x is 2 * 0.5 = 1. A Lean of 0.5 is three
    // quarters of the way from left to right, -1 + 0.75 * 4 = 2, and the layer's weight halves
    // that to 1 on top of 10.
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 11, 0));

    // Cutting into the fade must not make the pose jump.
    animator.SetInt("Mode", 0);
    // With Mode back at 0, the transition from any state has no cause to lead to sway again.
    animator.CrossFade("rest", 1.0f);
    animator.Advance(0.0f);
    EXPECT_EQ(arm.LocalPosition().x, 1.0f);
}
