/*
 * Loads the salon and book state machines and drives them by parameters and triggers on a bare
 * node, to check which state each layer reaches and when. A test loads its machine first, then
 * sets parameters, lets time run with Play and reads a state's name or the root's position. State
 * outlives each loop round, so what one round leaves behind is where the next begins.
 */
#include "character/animation/AnimationTypes.h"
#include "engine/anim/StateAnimator.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

class CharacterMachine : public EngineTest {
protected:
    void Load(std::string_view name) {
        // The tests look this child up by name to see where the clips have moved the body.
        animator.GetNode().AddChild("root");
        animator.SetMachine(StateMachine::Load(name));
    }
    [[nodiscard]] std::string State(AnimatorLayer layer) const { return animator.Current(int(layer)).name.Text(); }

    StateAnimator& animator = Node::Create("model").Add<StateAnimator>();
};

TEST_F(CharacterMachine, EveryEntryIsOfOneLengthAndEndsSeatedInTheIdle) {
    Load("machines/character-salon");
    const float length = Clip::Load("clips/character/moods#enter_a")->length;
    for (const char* entry : {"enter_a", "enter_b", "enter_c"}) {
        SCOPED_TRACE(entry);
        // A station asks for its loop all through the entry.
        animator.SetInt("LoopType", int(AnimatorLoopType::MakeupLoop));
        animator.Play(entry, 0, 0.0f);
        EXPECT_FLOAT_EQ(animator.Current(0).length, length);
        // Nine tenths in, the entry must still be playing although the make-up loop was asked for
        // at its start. The last tenth then has to bring the root exactly to the origin.
        Play(length * 0.9f);
        EXPECT_EQ(State(AnimatorLayer::Base), entry);

        animator.SetInt("LoopType", int(AnimatorLoopType::IdleLoop));
        Play(length * 0.1f);
        EXPECT_EQ(animator.GetNode().Require("root").LocalPosition(), Vec3());
        Play(0.5f);
        EXPECT_EQ(State(AnimatorLayer::Base), "idle");
    }
}

TEST_F(CharacterMachine, EveryLoopIsReachedFromTheOneBefore) {
    Load("machines/character-salon");
    using enum AnimatorLoopType;
    // One machine runs through the whole list, so the order decides which transitions are tried:
    // hair_grow is entered from hair, idle from shower.
    const std::pair<AnimatorLoopType, const char*> loops[] = {{HairLoop, "hair"},
                                                              {HairGrowLoop, "hair_grow"},
                                                              {HairSprayLoop, "hairspray_loop"},
                                                              {BeardLoop, "beard"},
                                                              {BeardGrowLoop, "beard_grow"},
                                                              {MakeupLoop, "make_up"},
                                                              {LipstickLoop, "lipstick"},
                                                              {MascaraLoop, "mascara"},
                                                              {HairDryerLoop, "Hairdryer Blend Loop"},
                                                              {ShowerLoop, "shower"},
                                                              {IdleLoop, "idle"}};
    for (const auto& [loop, state] : loops) {
        animator.SetInt("LoopType", int(loop));
        Play(2.0f);
        EXPECT_EQ(State(AnimatorLayer::Base), state);
    }
}

TEST_F(CharacterMachine, EveryReactionCodePlaysItsOwnStateAndComesToRest) {
    Load("machines/character-salon");
    // Starting with the resting state makes a code that triggers nothing fail, just like one that
    // shares a state with an earlier code.
    std::vector<std::string> seen{"None"};
    for (const int code : {11, 12, 13, 21, 22, 23, 24, 31, 32, 33, 41, 42, 43, 44, 45, 46, 47, 48}) {
        SCOPED_TRACE(code);
        animator.SetInt("ReactionSeletor", code);
        animator.SetTrigger("ReactionStartTrigger");
        Play(0.3f);
        EXPECT_EQ(std::ranges::count(seen, State(AnimatorLayer::Reactions)), 0);
        seen.push_back(State(AnimatorLayer::Reactions));
        // Codes 41 to 48 must carry the tag, 11 to 33 must not.
        EXPECT_EQ(animator.Current(int(AnimatorLayer::Reactions)).tag == Name("CutReaction"), code > 40);
        Play(3.0f);
        EXPECT_EQ(State(AnimatorLayer::Reactions), "None");
    }
}

TEST_F(CharacterMachine, MascaraAndFalseLashesShareATriggerWithoutTakingEachOthers) {
    Load("machines/character-salon");
    animator.SetInt("EyeLashDirSelector", -1);
    animator.SetTrigger("EyeLashEndTrigger");
    Play(0.2f);
    EXPECT_EQ(State(AnimatorLayer::EyeLashesPlacing), "dropped");

    Play(2.0f);
    // The same trigger now has to move the mascara layer, while the placing layer must not be
    // found in its dropped state again.
    animator.SetInt("EyeLashOutSelector", 1);
    animator.SetTrigger("EyeLashEndTrigger");
    Play(0.2f);
    EXPECT_EQ(State(AnimatorLayer::EyeLashesMascara), "let_go_right");
    EXPECT_EQ(State(AnimatorLayer::EyeLashesPlacing), "left");
}

TEST_F(CharacterMachine, InTheBookEverythingButDeletionLeadsBackToTheMoodsIdle) {
    Load("machines/character-book");
    animator.SetInt("MoodType", 3);
    const std::function<void()> events[] = {
        [&] { animator.Play("selection_pop_up_a", 0, 0.99f); },
        [&] { animator.Play("selection_pop_in_a", 0, 0.0f); },
        [&] { animator.SetTrigger("SelectTrigger"); },
        [&] {
            // A deletion called off: the flag is cleared before the shared checks, which want the
            // machine still away from the idle 0.3 s later and back in it after 2 s more.
            animator.SetBool("IsDeleting", true);
            Play(1.0f);
            animator.SetBool("IsDeleting", false);
        },
    };
    for (const auto& event : events) {
        event();
        Play(0.3f);
        EXPECT_NE(State(AnimatorLayer::Base), "idle_c_loop_emo");
        Play(2.0f);
        EXPECT_EQ(State(AnimatorLayer::Base), "idle_c_loop_emo");
    }
    // A deletion carried through leaves the root more than 1 below its start, so it comes after
    // the events that must return to the idle.
    animator.SetTrigger("DeleteTrigger");
    Play(3.0f);
    EXPECT_LT(animator.GetNode().Require("root").LocalPosition().y, -1.0f);
}

}  // namespace
