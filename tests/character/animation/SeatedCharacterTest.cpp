#include <map>
#include <set>

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/CharacterAnimator.h"
#include "character/animation/areas/MouthInteractionArea.h"
#include "character/animation/controllers/ChairMoveAnimationSubController.h"
#include "character/animation/controllers/LoopSubAnimationController.h"
#include "character/animation/reactions/CharacterReactionSubModule.h"
#include "character/animation/reactions/ReactionsSubAnimationController.h"
#include "character/voice/CharacterAudio.h"
#include "character/voice/CharacterAudioPack.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/touch/SimplyTouch.h"
#include "drive/driver/Driver.h"
#include "engine/base/Time.h"
#include "hair/CharacterHairs.h"
#include "salon/tools/ToolGUI.h"
#include "support/EngineTest.h"

namespace {

// Hands the first finger to one of the touch areas, as a towel, a brush or a lipstick does.
class AreaTool : public Tracked {
public:
    explicit AreaTool(CharacterAnimator& animator) : _animator(animator) {
        SimplyTouch::Instance()->AddTouchDelegate({this, &AreaTool::OnTouch}, STTouchPriority::highestPriority);
    }

    CharacterInteractionAreaType area = CharacterInteractionAreaType::Face;

private:
    void OnTouch(TouchList& touches) {
        STTouch& touch = *touches.front();
        touch.Used = true;
        if (touch.State == STTouchState::Press) _animator.InteractionAreaStart(area, touch);
        if (touch.State == STTouchState::Hold) _animator.InteractionAreaUpdate(area, touch);
        if (touch.State == STTouchState::Release) _animator.InteractionAreaEnd(area, touch);
    }

    CharacterAnimator& _animator;
};

class SeatedCharacter : public testing::Test {
protected:
    CharacterAnimator& Enter() {
        driver.Run("seat 0");
        return *Game::Instance()->characterManager->characterInstance->characterAnimator;
    }

    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false, .start = {}}};
    CharacterAnimator& animator = Enter();
    StateAnimator& machine = *animator.animator;
    AreaTool tool{animator};
};

// A new stroke that lands while the last one's rub lingers does not count the way from where that one ended as a
// scrub, which would keep the face at rest for two seconds.
TEST_F(SeatedCharacter, ANewStrokeIsNoQuickRubFromWhereTheLastEnded) {
    driver.Run("down 0 lips; wait 0.5; up 0; wait 0.1");
    ASSERT_TRUE(animator.IsInteractionAreaActive(CharacterInteractionAreaType::Face));
    driver.Run("down 0 forehead; wait 0.5");
    EXPECT_TRUE(animator.IsInteractionAreaActive(CharacterInteractionAreaType::Face));
    EXPECT_GT(machine.GetFloat("FaceRubYInput"), 0.2f) << "the rub follows the finger to the forehead";
}

// After a tap the rub lingers 0.8 s, after a stroke 0.2 s.
TEST_F(SeatedCharacter, TheRubOutlastsATapLongerThanAStroke) {
    const auto rubbing = [&] { return animator.IsInteractionAreaActive(CharacterInteractionAreaType::Face); };
    driver.Run("down 0 forehead; wait 0.5; up 0; wait 0.15");
    EXPECT_TRUE(rubbing());
    driver.Wait(0.1f);
    EXPECT_FALSE(rubbing());

    driver.Run("down 0 forehead; wait 0.5; up 0; wait 0.05; tap forehead; wait 0.7");
    EXPECT_TRUE(rubbing());
    driver.Wait(0.15f);
    EXPECT_FALSE(rubbing());
}

// The lips give as far to either side of where the finger began, by the remap curve of the distance.
TEST_F(SeatedCharacter, TheLipsGiveAlikeEitherWayFromTheStart) {
    const auto areas = Node::AllInScene<MouthInteractionArea>();
    ASSERT_EQ(areas.size(), 1u);
    const MouthInteractionArea& mouth = *areas.front();
    for (const float share : {0.1f, 0.5f, 1.0f}) {
        const float distance = share * mouth.maxTouchDistance;
        const float expected = mouth.touchRemapCurve.Evaluate(share);
        for (const Vec2& way : {Vec2(1.0f, 1.0f), Vec2(-1.0f, 1.0f), Vec2(1.0f, -1.0f), Vec2(-1.0f, -1.0f)}) {
            const Vec2 blend = mouth.TranslateDiff(way * distance);
            EXPECT_FLOAT_EQ(blend.x, expected) << share << " " << way.x;
            EXPECT_FLOAT_EQ(blend.y, expected) << share << " " << way.y;
        }
        EXPECT_GT(expected, 0.0f);
    }
}

// Each mode keeps every pause between blinks within its own range, counted from the moment the mode is set.
TEST_F(SeatedCharacter, BlinksComeAtTheirModesPace) {
    EyeBlinkSubAnimationController& eyes =
        Game::Instance()->characterManager->characterInstance->characterAnimationController->eyeBlink;
    driver.Wait(8.0f);
    constexpr float kLag = 3.0f / 60.0f;  // the trigger shows in the layer's state a frame or two later
    using enum EyeBlinkModeType;
    for (const auto& [mode, low, high] : {std::tuple{MoreFrequent, 1.0f, 3.0f}, std::tuple{LessFrequent, 8.0f, 12.0f},
                                          std::tuple{Normal, 3.0f, 7.0f}}) {
        SCOPED_TRACE(int(mode));
        driver.WaitUntil("eyes open", [&] { return machine.Current(int(AnimatorLayer::Blink)).name == "None"; });
        eyes.SetEyeBlinkMode(mode);
        float last = Time::Now();
        for (int blink = 0; blink < 3; ++blink) {
            driver.WaitUntil("a blink", [&] { return machine.Current(int(AnimatorLayer::Blink)).name == "blink"; });
            const float pause = Time::Now() - last;
            EXPECT_GE(pause, low);
            EXPECT_LE(pause, high + kLag);
            last = Time::Now();
            driver.WaitUntil("eyes open", [&] { return machine.Current(int(AnimatorLayer::Blink)).name == "None"; });
        }
    }
}

// The entry of each mood, started at its beginning; without a mood, the happy one.
TEST_F(SeatedCharacter, EachMoodEntersByItsOwnState) {
    CharacterAnimationController& controller =
        *Game::Instance()->characterManager->characterInstance->characterAnimationController;
    driver.Wait(8.0f);
    using enum CharacterMoodType;
    for (const auto& [mood, entry] : {std::pair{None, "enter_a"}, std::pair{Happy, "enter_a"},
                                      std::pair{Cool, "enter_b"}, std::pair{Emo, "enter_c"}}) {
        controller.loop.SetMood(mood);
        controller.PlayEnterSalon(true);
        EXPECT_EQ(machine.Current(int(AnimatorLayer::Base)).name, Name(entry)) << int(mood);
        EXPECT_EQ(machine.Current(int(AnimatorLayer::Base)).normalizedTime, 0.0f);
        EXPECT_FALSE(animator.enableInteractionAreas());
        driver.Wait(1.0f);
    }

    const LogRecorder log;
    const Name before = machine.Current(int(AnimatorLayer::Base)).name;
    animator.EnterCharacterSelect(SelectAppearType::None);
    EXPECT_EQ(log.warnings,
              std::vector<std::string>{"EnterCharacterSelect() should only be called from Start Screen."});
    EXPECT_EQ(machine.Current(int(AnimatorLayer::Base)).name, before);
}

// In the book a character appears by the state of its way in, or stands in the idle of its mood.
TEST(CharacterInTheBook, AppearsByItsWayInOrStandsInItsMoodsIdle) {
    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false, .start = {}}};
    driver.Run("menu");
    const LogRecorder log;
    Character* shown = nullptr;
    for (Character* character : Node::AllInScene<Character>()) {
        if (character->characterAnimator->haveAnimationController()) shown = character;
    }
    ASSERT_NE(shown, nullptr);
    CharacterAnimator& animator = *shown->characterAnimator;
    const auto state = [&] { return animator.animator->Current(int(AnimatorLayer::Base)).name; };
    using enum CharacterMoodType;
    for (const auto& [mood, idle] : {std::pair{Happy, "idle_a_loop_happy"}, std::pair{Cool, "idle_b_loop_cool"},
                                     std::pair{Emo, "idle_c_loop_emo"}, std::pair{None, "idle_a_loop_happy"}}) {
        shown->characterAnimationController->loop.SetMood(mood);
        animator.EnterCharacterSelect(SelectAppearType::None);
        EXPECT_EQ(state(), Name(idle)) << int(mood);
    }
    EXPECT_EQ(log.warnings, std::vector<std::string>{"No mood type set for character"});
    EXPECT_FALSE(animator.animator->GetBool("IsDeleting"));

    animator.EnterCharacterSelect(SelectAppearType::InFromBottom);
    EXPECT_EQ(state(), Name("selection_pop_up_a"));
    EXPECT_EQ(animator.animator->GetInt("SelectAppearType"), int(SelectAppearType::InFromBottom));
    animator.EnterCharacterSelect(SelectAppearType::InFromRight);
    EXPECT_EQ(state(), Name("selection_pop_in_a"));
    EXPECT_EQ(animator.animator->GetInt("SelectAppearType"), int(SelectAppearType::InFromRight));
}

// The code of a generic reaction by the signs of its two leanings; a reaction stamps the time before which the tools
// show no expression of their own.
TEST_F(SeatedCharacter, AnOpinionsCodeFollowsTheSignsOfItsLeanings) {
    ReactionsSubAnimationController& reactions =
        Game::Instance()->characterManager->characterInstance->characterAnimationController->reactions;
    EXPECT_TRUE(reactions.CanPlayGenericReaction(1e6f)) << "the very first";
    driver.Wait(8.0f);
    using enum CharacterReactionType;
    const std::tuple<float, float, CharacterReactionType> cases[] = {
        {0.0f, 0.0f, ReactionPositiveSmall},   {0.0f, 0.01f, ReactionPositiveBig},
        {-0.01f, 0.0f, ReactionNegativeSmall}, {-0.01f, 0.01f, ReactionNegativeBig},
        {1.0f, -1.0f, ReactionPositiveSmall},  {-1.0f, 1.0f, ReactionNegativeBig}};
    for (const auto& [negPos, smallBig, code] : cases) {
        machine.SetInt("ReactionSeletor", -1);
        reactions.TryTriggerGenericReaction(2.0f, negPos, smallBig);
        EXPECT_EQ(machine.GetInt("ReactionSeletor"), int(code)) << negPos << " " << smallBig;
    }
    const float reacted = Time::Now();
    EXPECT_FALSE(reactions.CanPlayExpression(reacted + 3.9f));
    EXPECT_TRUE(reactions.CanPlayExpression(reacted + 4.1f));
    EXPECT_FALSE(reactions.CanPlayGenericReaction(10.0f));
    driver.Wait(10.1f);
    EXPECT_TRUE(reactions.CanPlayGenericReaction(10.0f));
}

// A cut below the hair's centre is a flinch of the beard or none; above it, the side is the cut's place across
// 0.8 of the character's width.
TEST_F(SeatedCharacter, ACutsReactionTakesItsPlace) {
    Character& character = *Game::Instance()->characterManager->characterInstance;
    ReactionsSubAnimationController& reactions = character.characterAnimationController->reactions;
    driver.Wait(8.0f);
    const Vec3 centre = character.GetNode().PointToLocal(character.characterHairs->hairCenter->Position());
    const auto cutAt = [&](float x, float dy, bool beard) {
        machine.SetInt("ReactionSeletor", -1);
        reactions.TriggetCutReaction(character.GetNode().PointToWorld(Vec3(x, centre.y + dy, centre.z)), 1.0f, beard);
        return CharacterReactionType(machine.GetInt("ReactionSeletor"));
    };
    using enum CharacterReactionType;
    EXPECT_EQ(cutAt(0.0f, -0.05f, true), CutBeardB);
    EXPECT_EQ(cutAt(0.0f, -0.05f, false), None);
    EXPECT_EQ(cutAt(0.2f, 0.3f, false), CutUpA) << "the two flinches below count as cuts too";
    EXPECT_NEAR(machine.GetFloat("CutOffXInput"), 0.75f, 1e-4f);
    driver.Wait(3.0f);
    EXPECT_EQ(cutAt(-0.1f, 0.3f, false), CutUpB);
    EXPECT_NEAR(machine.GetFloat("CutOffXInput"), 0.375f, 1e-4f);
    driver.Wait(3.0f);
    EXPECT_EQ(cutAt(-0.6f, 0.3f, true), CutUpA);
    EXPECT_NEAR(machine.GetFloat("CutOffXInput"), 0.0f, 1e-4f);
}

// After a finger lifts the eyes stay 0.3 s past the look: 0.2 s for a drag and 1 s for a tap, then come back.
TEST_F(SeatedCharacter, TheEyesStayLongerAfterATapThanAfterADrag) {
    const auto gaze = [&] { return std::abs(machine.GetFloat("LookAtXInput")); };
    driver.Run("wait 8; down 0 0.05,0.2; wait 0.7; up 0; wait 0.45");
    EXPECT_GT(gaze(), 0.1f);
    driver.Wait(0.2f);  // back at 8 a second
    EXPECT_EQ(gaze(), 0.0f);

    driver.Run("wait 1; tap 0.05,0.2; wait 1.2");
    EXPECT_GT(gaze(), 0.1f);
    driver.Wait(0.3f);
    EXPECT_EQ(gaze(), 0.0f);
}

// Breaks come 10 to 15 s apart, never the same twice running; a touch ends one and puts the next 15 to 20 s off.
TEST_F(SeatedCharacter, IdleBreaksKeepTheirPaceAndATouchPutsTheNextOff) {
    const auto selector = [&] { return machine.GetInt("IdleBreakerSelector"); };
    const auto nextBreak = [&] {
        const int last = selector();
        driver.WaitUntil("a break", [&] { return selector() != last && selector() != 0; });
        return Time::Now();
    };
    float last = nextBreak();
    std::vector<int> seen{selector()};
    for (int pause = 0; pause < 4; ++pause) {
        const float now = nextBreak();
        EXPECT_GE(now - last, 10.0f);
        EXPECT_LE(now - last, 15.0f + 1.5f / 60.0f);
        EXPECT_NE(selector(), seen.back());
        seen.push_back(selector());
        last = now;
    }
    EXPECT_GE(std::set(seen.begin(), seen.end()).size(), 2u);

    driver.Run("wait 2; tap 0.5,0.1");
    EXPECT_EQ(selector(), 0);
    const float touched = Time::Now();
    const float pause = nextBreak() - touched;
    EXPECT_GE(pause, 15.0f);
    EXPECT_LE(pause, 20.0f + 1.5f / 60.0f);
}

// A glance at a picked icon comes 0.2 to 0.4 s after the pick.
TEST_F(SeatedCharacter, AGlanceFollowsThePickAfterAFifthToTwoFifthsOfASecond) {
    ReactionsSubAnimationController& reactions =
        Game::Instance()->characterManager->characterInstance->characterAnimationController->reactions;
    driver.Wait(8.0f);
    const auto icons = Node::AllInScene<ToolGUI>();
    ASSERT_GE(icons.size(), 4u);
    for (size_t round = 0; round < 12; ++round) {
        const size_t pick = 1 + round % 3;  // the salon's entry glanced at the first
        driver.WaitUntil("the last glance done", [&] { return !animator.IsInReactionState(); });
        machine.SetInt("ReactionSeletor", -1);
        reactions.TriggerLookAtTools(*icons[pick]);
        int frames = 0;
        for (; frames < 60 && machine.GetInt("ReactionSeletor") == -1; ++frames) {
            driver.Step();
        }
        EXPECT_GE(frames, 12) << pick;
        EXPECT_LE(frames, 26) << pick;
        driver.Wait(1.5f);
    }
}

// The mood goes round Happy, Cool, Emo, the voice keeping its type and taking the pack of the new mood.
TEST_F(SeatedCharacter, TheMoodGoesRoundWithTheVoicesPack) {
    Character& character = *Game::Instance()->characterManager->characterInstance;
    LoopSubAnimationController& loop = character.characterAnimationController->loop;
    const CharacterAudio& voice = *character.characterAudio;
    const CharacterVoiceType type = voice.GetVoiceType();
    loop.SetMood(CharacterMoodType::None);
    using enum CharacterMoodType;
    for (const CharacterMoodType next : {Happy, Cool, Emo, Happy, Cool}) {
        const std::shared_ptr<CharacterAudioPack> before = voice.audioPack;
        loop.SwtichMood();
        EXPECT_EQ(loop.GetMood(), next);
        EXPECT_EQ(machine.GetInt("MoodType"), int(next));
        ASSERT_NE(voice.audioPack, nullptr);
        EXPECT_EQ(voice.audioPack->characterMoodType, next);
        EXPECT_EQ(voice.audioPack->characterVoiceType, type);
        EXPECT_TRUE(voice.audioPack->reactions.IsLoaded());
        EXPECT_FALSE(before != voice.audioPack && before->general.IsLoaded()) << "the last pack lets its lines go";
    }
}

// The sway's weight eases toward the curve's value for the drag, by 16 a second, and a short drag leaves it there.
TEST_F(SeatedCharacter, TheChairSwaysByTheCurveOfTheDrag) {
    ChairMoveAnimationSubController& chair =
        Game::Instance()->characterManager->characterInstance->characterAnimationController->chairMovement;
    driver.Wait(8.0f);
    const float target = Clamp01(AnimationCurveManager::Instance()->moveDistanceToChairMovementWeight.Evaluate(2.0f));
    ASSERT_GT(target, 0.05f);
    const float start = machine.LayerWeight(int(AnimatorLayer::MoveChair));
    chair.TriggerChairMove(2.0f);
    EXPECT_EQ(machine.GetInt("ChairMoveDir"), 1);
    float expected = start;
    for (int frame = 0; frame < 40; ++frame) {
        driver.Step();
        expected += (target - expected) * 16.0f / 60.0f;
        if (frame == 30) chair.TriggerChairMove(-0.5f);
        EXPECT_NEAR(machine.LayerWeight(int(AnimatorLayer::MoveChair)), expected, 1e-4f) << frame;
    }
    EXPECT_EQ(machine.GetInt("ChairMoveDir"), 1);
}

// The look-at layer fades in over 0.2 s once the eyes move, 0.3 s after the press, and out over 0.4 s once they turn
// back.
TEST_F(SeatedCharacter, TheLookFadesInQuickerThanItFadesOut) {
    const auto weight = [&] { return machine.LayerWeight(int(AnimatorLayer::LookAt)); };
    driver.Run("wait 8; down 0 0.05,0.2; wait 0.4");
    EXPECT_GT(weight(), 0.0f);
    EXPECT_LT(weight(), 1.0f);
    driver.Wait(0.15f);
    EXPECT_EQ(weight(), 1.0f);

    driver.Run("up 0; wait 0.8");
    EXPECT_GT(weight(), 0.0f);
    driver.Wait(0.15f);
    EXPECT_EQ(weight(), 0.0f);
}

// The lips pose after more than 0.1 s on them, and let go after more than 0.2 s off them or 0.2 to 0.3 s after a lift.
TEST_F(SeatedCharacter, TheLipsPoseAndLetGoOnTime) {
    tool.area = CharacterInteractionAreaType::Mouth;
    const auto posing = [&] { return machine.GetBool("ApplyingLipstick"); };
    driver.Run("down 0 lips; wait 0.07; move 0 forehead");
    EXPECT_FALSE(posing()) << "passing the lips";
    driver.Run("wait 0.3; move 0 lips; wait 0.15");
    EXPECT_TRUE(posing());
    driver.Run("move 0 forehead; wait 0.15");
    EXPECT_TRUE(posing()) << "off the lips a moment";
    driver.Run("wait 0.1");
    EXPECT_FALSE(posing());

    driver.Run("move 0 lips; wait 0.3; up 0; wait 0.15");
    EXPECT_TRUE(posing());
    driver.Run("wait 0.18");
    EXPECT_FALSE(posing());
}

// A garment's reaction is never the last one again, and goes to the others by the shares its draws give.
TEST_F(SeatedCharacter, AGarmentsReactionFollowsTheLastByItsShares) {
    ReactionsSubAnimationController& reactions =
        Game::Instance()->characterManager->characterInstance->characterAnimationController->reactions;
    driver.Wait(8.0f);
    using enum CharacterReactionType;
    std::map<std::pair<int, int>, int> followed;
    std::map<int, int> led;
    reactions.TriggerClothReaction();
    for (int drop = 0; drop < 20000; ++drop) {
        const int last = machine.GetInt("ReactionSeletor");
        reactions.TriggerClothReaction();
        ++followed[{last, machine.GetInt("ReactionSeletor")}];
        ++led[last];
    }
    const std::tuple<CharacterReactionType, CharacterReactionType, float> shares[] = {
        {ClothesDropShortA, ClothesDropShortA, 0.0f},    {ClothesDropShortA, ClothesDropShortB, 0.8f},
        {ClothesDropShortA, ClothesDropStandard, 0.2f},  {ClothesDropShortB, ClothesDropShortA, 0.4f},
        {ClothesDropShortB, ClothesDropShortB, 0.0f},    {ClothesDropShortB, ClothesDropStandard, 0.6f},
        {ClothesDropStandard, ClothesDropShortA, 0.5f},  {ClothesDropStandard, ClothesDropShortB, 0.5f},
        {ClothesDropStandard, ClothesDropStandard, 0.0f}};
    for (const auto& [last, next, share] : shares) {
        ASSERT_GT(led[int(last)], 1000) << int(last);
        EXPECT_NEAR(float(followed[{int(last), int(next)}]) / float(led[int(last)]), share, 0.02f)
            << int(last) << " then " << int(next);
    }
}

// A tool whose last pending opinion was dropped gives the next one at even odds, whatever its own probability.
TEST_F(SeatedCharacter, AnOpinionAfterADroppedOneComesAtEvenOdds) {
    Character& character = *Game::Instance()->characterManager->characterInstance;
    driver.Wait(8.0f);
    CharacterReactionSubModule module;
    module.Setup(&character);
    module.canTriggerGenericCharacterReaction = true;
    module.reactionCooldownTime = 0.0f;
    module.reactionDelay = 0.0f;
    for (const float probability : {0.0f, 1.0f}) {
        module.reactionProbability = probability;
        const auto opinions = [&](bool dropOneFirst) {
            int given = 0;
            for (int stroke = 0; stroke < 400; ++stroke) {
                driver.Step();  // past the last opinion's cool-down of 0
                if (dropOneFirst) {
                    module.TryToTriggerReaction();
                    module.AbortTriggerReaction();
                }
                module.TryToTriggerReaction();
                machine.SetInt("ReactionSeletor", -1);
                driver.Step();
                module.Tick();
                given += machine.GetInt("ReactionSeletor") != -1 ? 1 : 0;
            }
            return given;
        };
        EXPECT_EQ(opinions(false), int(400 * probability));
        EXPECT_NEAR(opinions(true), 200, 30) << probability;
    }
}

}  // namespace
