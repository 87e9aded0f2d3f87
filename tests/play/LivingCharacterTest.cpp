/*
 * Seats a character in the salon without drawing and checks how its animation answers to touches,
 * tools and time. Tests act through the driver's script or straight on the controller, let frames
 * pass, and then read the state machine: the current state of a layer, its weight, or an input
 * value. Watch is the main probe, and it moves the game on while it looks, so the order and length
 * of the waits are part of what each test checks. AreaTool passes touches to a single interaction
 * area where a test needs that without a real tool.
 */
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/CharacterAnimator.h"
#include "character/animation/reactions/CharacterReactionSubModule.h"
#include "character/parts/CharacterEyes.h"
#include "core/game/Game.h"
#include "core/touch/SimplyTouch.h"
#include "drive/driver/Driver.h"
#include "support/EngineTest.h"

namespace {

using Area = CharacterInteractionAreaType;

// Stands in for a tool that hands its finger to one of the character's touch areas.
class AreaTool : public Tracked {
public:
    // Keeps a reference to the animator, which belongs to the fixture and so outlives a tool made
    // in a test body.
    AreaTool(CharacterAnimator& animator, Area area) : _animator(animator), _area(area) {
        SimplyTouch::Instance()->AddTouchDelegate({this, &AreaTool::OnTouch}, STTouchPriority::highestPriority);
    }

private:
    // Handles the first touch in the list, so the list must not be empty. The area passed on is
    // the fixed one, wherever the finger is; the lips test relies on this.
    void OnTouch(TouchList& touches) {
        STTouch& touch = *touches.front();
        touch.Used = true;
        if (touch.State == STTouchState::Press) _animator.InteractionAreaStart(_area, touch);
        if (touch.State == STTouchState::Hold) _animator.InteractionAreaUpdate(_area, touch);
        if (touch.State == STTouchState::Release) _animator.InteractionAreaEnd(_area, touch);
    }

    CharacterAnimator& _animator;
    Area _area;
};

class LivingCharacter : public testing::Test {
protected:
    // Runs while the fixture's members are being initialised, so the driver must be declared
    // before the character, and the references taken from the character after it.
    Character& Enter() {
        driver.Run("seat 0");
        return *Game::Instance()->characterManager->characterInstance;
    }
    [[nodiscard]] std::string State(AnimatorLayer layer) const { return machine.Current(int(layer)).name.Text(); }

    // The states other than "None" that the layer goes through in this time.
    std::vector<std::string> Watch(AnimatorLayer layer, float seconds) {
        std::vector<std::string> states;
        std::string last = State(layer);
        // Counts 60 steps to a second, so 6.5 seconds are 390 steps.
        for (int frame = 0; frame < int(seconds * 60.0f); ++frame) {
            driver.Step();
            // The exchange stores the new state in last and returns the old one, so a state is
            // recorded on the step it begins. None to CutUpA and back to None gives just CutUpA. A
            // state that was already playing when the watch began is not listed.
            if (std::exchange(last, State(layer)) != State(layer) && last != "None") states.push_back(last);
        }
        return states;
    }

    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false, .start = {}}};
    Character& character = Enter();
    CharacterAnimator& animator = *character.characterAnimator;
    CharacterAnimationController& controller = *character.characterAnimationController;
    StateAnimator& machine = *animator.animator;
};

TEST_F(LivingCharacter, MoodAndLoopReachTheMachineThatLoadedAfterThem) {
    EXPECT_NE(controller.loop.GetMood(), CharacterMoodType::None);
    EXPECT_EQ(machine.GetInt("MoodType"), int(controller.loop.GetMood()));
    EXPECT_EQ(machine.GetInt("LoopType"), int(AnimatorLoopType::IdleLoop));
}

TEST_F(LivingCharacter, BlinksUnlessToldNotToOrTheEyesAreShut) {
    controller.eyeBlink.SetEyeBlinkMode(EyeBlinkModeType::MoreFrequent);
    EXPECT_GE(Watch(AnimatorLayer::Blink, 6.5f).size(), 2u);

    // The loop lasts 5 seconds. The 0.3 and 4.5 seconds below end at 4.8, still inside it, so no
    // blink may start. The last watch runs on to 5.8, which leaves 0.8 seconds after the loop for
    // the blink that was held back.
    controller.loop.ActiveLoopUpdate(AnimatorLoopType::HairSprayLoop, AnimatorLoopPriority::Tool, 5.0f);
    driver.Wait(0.3f);
    EXPECT_EQ(Watch(AnimatorLayer::Blink, 4.5f).size(), 0u);
    EXPECT_GE(Watch(AnimatorLayer::Blink, 1.0f).size(), 1u) << "the refused blink is made up for";

    controller.eyeBlink.SetEyeBlinkMode(EyeBlinkModeType::None);
    // Twice the time in which the frequent mode had to give at least two blinks.
    EXPECT_EQ(Watch(AnimatorLayer::Blink, 13.0f).size(), 0u);
}

TEST_F(LivingCharacter, LongLashesKeepTheirLengthThroughABlink) {
    Eyelash& lash = character.characterEyes->upperLeftEyelash;
    // The index picks the third joint, and at() throws if the lash has fewer.
    const EyelashJoint& joint = lash.eyelashLengthJoints.at(2);
    const auto length = [&] {
        return Distance(Vec2(joint.baseJoint->Position()), Vec2(joint.lengthJoint->Position()));
    };
    lash.SetBaseScaleForAll(1.0f);
    // Lets the lash settle at its new scale, since the length measured next is the yardstick for
    // the blink.
    driver.Wait(3.0f);
    const float atRest = length();

    animator.DoEyeBlink();
    float longest = 0.0f;
    // Follows the blink for half a second and keeps the greatest length, as a stretch may last
    // just a few frames and be gone by the end.
    for (int frame = 0; frame < 30; ++frame) {
        driver.Step();
        longest = std::max(longest, length());
    }
    EXPECT_LT(longest, atRest * 1.3f);
}

TEST_F(LivingCharacter, EyesFollowTheFirstFingerOnlyAndComeBack) {
    driver.Run("down 0 0.05,0.2; wait 0.7");
    EXPECT_LT(machine.GetFloat("LookAtXInput"), -0.2f);
    EXPECT_GT(machine.GetFloat("LookAtYInput"), 0.2f);
    EXPECT_GT(machine.LayerWeight(int(AnimatorLayer::LookAt)), 0.9f);

    // The second finger lands near the opposite edge, so the input would not stay below -0.2 if
    // the eyes went over to it.
    driver.Run("down 1 0.95,0.2; wait 0.4");
    EXPECT_LT(machine.GetFloat("LookAtXInput"), -0.2f);

    driver.Run("up 1; up 0; wait 1.2");
    // Both values are compared exactly, so the look has to arrive at zero and not merely come
    // close.
    EXPECT_EQ(machine.GetFloat("LookAtXInput"), 0.0f);
    EXPECT_EQ(machine.LayerWeight(int(AnimatorLayer::LookAt)), 0.0f);
}

TEST_F(LivingCharacter, TheMostImportantLoopPlaysUntilItExpires) {
    controller.loop.ActiveLoopUpdate(AnimatorLoopType::HairDryerLoop, AnimatorLoopPriority::Tool, 0.5f);
    controller.loop.ActiveLoopUpdate(AnimatorLoopType::BeardLoop, AnimatorLoopPriority::Station, 1.5f);
    controller.loop.ActiveLoopUpdate(AnimatorLoopType::MakeupLoop, AnimatorLoopPriority::Station, 1.0f);
    using enum AnimatorLoopType;
    // The checks fall at 0.25, 0.75, 1.25 and 1.75 seconds, midway between the expiries at 0.5,
    // 1.0 and 1.5. The dryer plays first although it was added first, because Tool outranks
    // Station. Makeup, added after the beard loop at the same priority, plays until 1.0; the beard
    // loop then has the half second it has left, and idle follows.
    for (const AnimatorLoopType expected : {HairDryerLoop, MakeupLoop, BeardLoop, IdleLoop}) {
        driver.Wait(0.25f);
        EXPECT_EQ(machine.GetInt("LoopType"), int(expected));
        driver.Wait(0.25f);
    }
}

TEST_F(LivingCharacter, IdleBreaksVaryAndATouchEndsThem) {
    const std::vector<std::string> breaks = Watch(AnimatorLayer::IdleBreaker, 70.0f);
    EXPECT_GE(breaks.size(), 4u);
    // Watch leaves out None, so the same break played twice with a rest between would show up as
    // two equal neighbours.
    EXPECT_EQ(std::ranges::adjacent_find(breaks), breaks.end());

    // Waiting for rest and then for a break puts the tap near the start of one. A break met
    // halfway might end by itself and make the touch seem to have worked.
    driver.WaitUntil("rest", [&] { return State(AnimatorLayer::IdleBreaker) == "None"; });
    driver.WaitUntil("a break", [&] { return State(AnimatorLayer::IdleBreaker) != "None"; });
    driver.Run("tap 0.5,0.1; wait 0.4");
    EXPECT_EQ(State(AnimatorLayer::IdleBreaker), "None");
    EXPECT_EQ(Watch(AnimatorLayer::IdleBreaker, 14.0f).size(), 0u);
}

TEST_F(LivingCharacter, CutsAlternateButNotJustAfterAnOpinion) {
    const Vec3 crown = character.GetNode().Position() + Vec3(0.4f, 2.2f, 0.0f);
    // Each call also lets two seconds pass, which sets one cut apart from the next.
    const auto cut = [&] {
        controller.reactions.TriggetCutReaction(crown, 1.0f, false);
        return Watch(AnimatorLayer::Reactions, 2.0f);
    };
    driver.Wait(8.0f);
    EXPECT_EQ(cut(), std::vector<std::string>{"CutUpA"});
    EXPECT_EQ(cut(), std::vector<std::string>{"CutUpB"});
    EXPECT_FLOAT_EQ(machine.GetFloat("CutOffXInput"), 1.0f);

    controller.reactions.TryTriggerGenericReaction(1.0f, 0.0f, 0.0f);
    EXPECT_EQ(Watch(AnimatorLayer::Reactions, 3.0f), std::vector<std::string>{"PositiveSmall"});
    // The opinion has been watched for three seconds by now, and a cut is still ignored.
    EXPECT_TRUE(cut().empty());
}

TEST_F(LivingCharacter, TheHeadGoesWithTheCombAndAwayFromScissorsAndDryer) {
    // How far the crown is to the right of the chest, in screen widths.
    const auto lean = [&] { return driver.Place("crown").x - driver.Place("chest").x; };
    driver.Run("wait 8; tool Cut; wait 2; down 0 0.15,0.33; move 0 0.3,0.33; wait 0.5");
    EXPECT_EQ(State(AnimatorLayer::Reactions), "CutUpA");
    // The scissors work on the left of the screen, so leaning away from them is a lean to the
    // right.
    EXPECT_GT(lean(), 0.01f);

    driver.Run("up 0; tool Comb; wait 3; down 0 0.72,0.36");
    // Forty small moves take the comb from 0.72 to 0.915, a steady pull to the right that the head
    // should follow.
    for (int step = 0; step < 40; ++step) {
        driver.Run(fmt::format("move 0 {},0.36", 0.72f + 0.005f * float(step)));
    }
    EXPECT_GT(lean(), 0.01f);

    driver.Run("up 0; station Shower; tool Blowdryier; wait 3; down 0 0.88,0.4; wait 1");
    EXPECT_LT(lean(), -0.01f);
    // Taking the dryer to the other side must turn the lean round while the finger stays down.
    driver.Run("move 0 0.12,0.4; wait 1");
    EXPECT_GT(lean(), 0.01f);
}

TEST_F(LivingCharacter, TheReactionFlagHoldsAcrossOneReactionCuttingIntoAnother) {
    driver.Wait(3.0f);
    EXPECT_FALSE(animator.IsInReactionState());
    // Each garment comes half a second after the last. The state must change every time while the
    // flag stays up, so the end of an interrupted reaction must not clear the flag for the one
    // that replaced it.
    for (int garment = 0; garment < 8; ++garment) {
        const std::string before = State(AnimatorLayer::Reactions);
        controller.reactions.TriggerClothReaction();
        driver.Wait(0.5f);
        EXPECT_NE(State(AnimatorLayer::Reactions), before);
        EXPECT_TRUE(animator.IsInReactionState());
    }
    controller.reactions.AbortCurrentReaction();
    driver.Wait(0.3f);
    EXPECT_FALSE(animator.IsInReactionState());
}

TEST_F(LivingCharacter, AToolsOpinionComesLateAndThenCoolsDown) {
    CharacterReactionSubModule module;
    module.Setup(&character);
    module.canTriggerGenericCharacterReaction = true;
    // With these two extremes the opinion expected below is NegativeBig.
    module.negPosProbability = -2.0f;
    module.smallBigProbability = 2.0f;
    driver.Wait(3.0f);
    // The module is ticked by hand. The first tick shows nothing for 0.3 seconds, and the second,
    // coming after that delay, starts the reaction. The next stroke goes through the same steps
    // about three seconds later and must stay silent.
    const auto finishStroke = [&] {
        module.TryToTriggerReaction();
        module.Tick();
        EXPECT_TRUE(Watch(AnimatorLayer::Reactions, 0.3f).empty());
        module.Tick();
        return Watch(AnimatorLayer::Reactions, 3.0f);
    };
    EXPECT_EQ(finishStroke(), std::vector<std::string>{"NegativeBig"});
    EXPECT_TRUE(finishStroke().empty());
}

TEST_F(LivingCharacter, ARubStartsLateLingersAndIsLockedOutByTheEntry) {
    const AreaTool tool(animator, Area::Face);
    driver.Run("down 0 forehead; wait 0.05");
    EXPECT_FALSE(animator.IsInteractionAreaActive());
    driver.Wait(0.5f);
    EXPECT_TRUE(animator.IsInteractionAreaActive(Area::Face));
    EXPECT_FALSE(animator.IsInteractionAreaActive(Area::Mouth));
    EXPECT_GT(machine.LayerWeight(int(AnimatorLayer::FaceRub)), 0.9f);
    EXPECT_GT(machine.GetFloat("FaceRubYInput"), 0.2f);
    driver.Run("up 0; wait 0.1");
    // The rub is still active a tenth of a second after the finger lifts, and its layer has faded
    // out completely 0.8 seconds later.
    EXPECT_TRUE(animator.IsInteractionAreaActive());
    driver.Wait(0.8f);
    EXPECT_EQ(machine.LayerWeight(int(AnimatorLayer::FaceRub)), 0.0f);

    // Read before the entry begins, so the finger goes down at this spot even if the entry moves
    // the head.
    const Vec2 forehead = driver.Place("forehead");
    controller.PlayEnterSalon(true);
    driver.Wait(2.5f);
    driver.Down(0, forehead);
    driver.Wait(0.4f);
    EXPECT_EQ(machine.LayerWeight(int(AnimatorLayer::FaceRub)), 0.0f);
    // The finger has been down since 2.5 seconds into the entry. The rub is still barred at 2.9
    // and running at 3.5, so a held finger need not be lifted and put down again.
    driver.Wait(0.6f);
    EXPECT_TRUE(animator.IsInteractionAreaActive(Area::Face));
}

// A finger that lifts and lands elsewhere on the face while the rub lingers is followed at once: the jump between the
// two is no scrubbing.
TEST_F(LivingCharacter, ARubFollowsAFingerThatComesBackElsewhere) {
    const AreaTool tool(animator, Area::Face);
    driver.Run("down 0 forehead; wait 0.5; up 0");
    ASSERT_TRUE(animator.IsInteractionAreaActive(Area::Face));
    driver.Run("down 0 chin; wait 0.5");
    ASSERT_TRUE(animator.IsInteractionAreaActive(Area::Face));
    // The forehead gives a value above 0.2 and the chin one below -0.2, so the sign shows which
    // touch the rub follows.
    EXPECT_LT(machine.GetFloat("FaceRubYInput"), -0.2f);
}

TEST_F(LivingCharacter, LipsPoseOnlyForAFingerThatStaysOnThem) {
    const AreaTool tool(animator, Area::Mouth);
    driver.Run("down 0 lips; move 0 forehead; wait 0.5");
    // The tool goes on reporting the mouth area while the finger is on the forehead, so the pose
    // must depend on where the finger is.
    EXPECT_EQ(State(AnimatorLayer::Lipstick), "None");
    driver.Run("move 0 lips; wait 0.5");
    EXPECT_EQ(State(AnimatorLayer::Lipstick), "lipstick");
    driver.Run("up 0; wait 0.8");
    EXPECT_EQ(State(AnimatorLayer::Lipstick), "None");
}

// An icon on the left of the screen is on the character's right. Icon 1 and 4 lie either side of the character.
TEST_F(LivingCharacter, AGlanceGoesToTheIconsSideButNotTooSoonNorTwiceAtOne) {
    driver.Wait(8.0f);
    const auto glancesAfterPicking = [&](const char* icon, float seconds) {
        driver.Run(fmt::format("tap {}", icon));
        return Watch(AnimatorLayer::Reactions, seconds);
    };
    using Glances = std::vector<std::string>;
    EXPECT_EQ(glancesAfterPicking("icon1", 1.5f), Glances{"LookAtToolsRight"});
    EXPECT_EQ(glancesAfterPicking("icon4", 0.5f), Glances{"LookAtToolsLeft"});
    EXPECT_EQ(glancesAfterPicking("icon3", 1.5f), Glances{}) << "within a second of the last glance";
    // The refused icon3 does not replace icon4 as the icon glanced at last; if it did, this tap
    // would bring a glance.
    EXPECT_EQ(glancesAfterPicking("icon4", 1.5f), Glances{}) << "the icon glanced at last";
    EXPECT_EQ(glancesAfterPicking("icon0", 1.5f), Glances{"LookAtToolsRight"});
}

TEST_F(LivingCharacter, OnlyALongDragSwaysTheChairAndPosesFadeInAndOutWithThePhotoStation) {
    const auto weight = [&](AnimatorLayer layer) { return machine.LayerWeight(int(layer)); };
    driver.Wait(8.0f);
    controller.chairMovement.TriggerChairMove(0.5f);
    driver.Wait(0.2f);
    EXPECT_EQ(State(AnimatorLayer::MoveChair), "None");
    EXPECT_EQ(weight(AnimatorLayer::MoveChair), 0.0f);
    // The sign gives the side and the size decides whether the chair moves at all: 0.5 was too
    // little, and -3 sways it left.
    controller.chairMovement.TriggerChairMove(-3.0f);
    driver.Wait(0.2f);
    EXPECT_EQ(State(AnimatorLayer::MoveChair), "left");
    EXPECT_GT(weight(AnimatorLayer::MoveChair), 0.3f);

    EXPECT_EQ(weight(AnimatorLayer::PhotoPoses), 0.0f);
    controller.photoStudioAnimation.Activate(true);
    driver.Wait(0.2f);
    EXPECT_NEAR(weight(AnimatorLayer::PhotoPoses), 0.6f, 0.05f) << "3 a second";
    driver.Wait(0.3f);
    // Half a second at 3 a second would make 1.5, so the weight must stop at 1. Fading out for 0.4
    // seconds would take off 1.2 and must stop at 0.
    EXPECT_EQ(weight(AnimatorLayer::PhotoPoses), 1.0f);
    const std::string pose = State(AnimatorLayer::PhotoPoses);
    controller.photoStudioAnimation.TriggerNextPhotoPose();
    driver.Wait(0.5f);
    EXPECT_NE(State(AnimatorLayer::PhotoPoses), pose);
    controller.photoStudioAnimation.Activate(false);
    driver.Wait(0.4f);
    EXPECT_EQ(weight(AnimatorLayer::PhotoPoses), 0.0f);
}

}  // namespace
