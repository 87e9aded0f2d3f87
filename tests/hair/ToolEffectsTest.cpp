#include "SalonHairTest.h"
#include "accessories/Accessory.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/reactions/ReactionsSubAnimationController.h"
#include "character/colliders/CharacterReferenceColliders.h"
#include "character/parts/CharacterAccessories.h"
#include "character/parts/CharacterEyes.h"
#include "character/record/SerializedCharacterAccessories.h"
#include "core/game/AnimationCurveManager.h"
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/sound/SoundSource.h"
#include "hair/blobs/HairAttachedParticle.h"
#include "hair/cut/HairCutoff.h"
#include "hair/tools/Strand.h"
#include "hair/tools/combing/CombingTool.h"
#include "hair/tools/combing/ToolBrush.h"
#include "hair/tools/combing/ToolComb.h"
#include "hair/tools/cutting/ToolCut.h"
#include "hair/tools/cutting/ToolTrimmer.h"
#include "hair/tools/shaving/ToolGrow.h"
#include "hair/tools/shaving/ToolShavingFoam.h"
#include "hair/tools/styling/ToolBand.h"
#include "hair/tools/styling/ToolBraider.h"
#include "hair/tools/styling/ToolCurlStraightenFrizz.h"
#include "hair/tools/washing/ToolBlowdryier.h"
#include "hair/tools/washing/ToolShower.h"
#include "hair/tools/washing/ToolTowel.h"
#include "hair/types/HairTypeManager.h"
#include "paint/BrushSettings.h"
#include "paint/PaintingManager.h"
#include "paint/lashes/Eyelash.h"
#include "paint/lashes/EyelashJoint.h"
#include "render/scene/CameraManager.h"
#include "salon/tools/ToolManager.h"
#include "scenes/hair/HairServices.h"

// What each hair tool leaves on a strand: how far and which way it moves it, what it keeps when let go, and where its
// pieces go; then (ToolCues) the sounds, particles and reactions that its steps ask for. Strands are stood straight up
// their own plane first, so that every number can be worked out by hand.
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTip = CustomLineRenderer::vertexCount - 1;

struct ToolEffects : SalonHairTest {
    static Vec3 At(const Hair& hair, Vec2 local) { return ::Strand::ToWorld(hair, local); }
    static Vec2 RibbonPoint(const Hair& hair, int index) {
        return Vec2(hair.customLineRenderer->points[size_t(index)].position);
    }
    static Vec3 RibbonColour(const Hair& hair, int index) {
        const Color32 colour = hair.customLineRenderer->Colors()[size_t(2 * index)];
        return {float(colour.r), float(colour.g), float(colour.b)};
    }
    // Like Strand(), for as many strands of the head as asked for.
    static std::vector<Hair*> HeadStrands(size_t count, float length = 1.0f) {
        std::vector<Hair*> strands;
        for (Hair* hair : Hairs().hairs) {
            if (strands.size() == count) break;
            if (hair->locationType != HairLocationType::HeadHair || hair->isVisuallyRemoved) continue;
            hair->length = length;
            hair->SetHairPoints(Hair::kControlPoints);
            hair->forceRasterisation = true;
            strands.push_back(hair);
        }
        Hairs().hairRenderer->RasterizeHair(1.0f);
        return strands;
    }
    // Puts a clip on the strand at each of these ribbon points.
    void Clip(const Hair& hair, std::initializer_list<int> points) {
        SerializedCharacterAccessories record;
        for (const int point : points) {
            SerializedAccessory& clip = record.accessories.emplace_back();
            clip.accessoryName = "clip-star";
            clip.hairObjectToFollowID = hair.hairId;
            clip.transformToFollowID = -1;
            clip.pointIndex = point;
            clip.scale = 1.0f;
        }
        const Task<> loading = record.Load(*Sitter().characterAccessories);
        driver.WaitUntil("the clips", [&] { return loading.Done(); });
        Step();
    }
    template <class T>
    static T& ToolOf(ToolType type) {
        return dynamic_cast<T&>(*Salon().toolManager->ToolTypeToTool(type));
    }
    void Foam(Hair& hair, int point) const {
        hair.AddParticleAtIndex(point, {0.0f, 0.0f, 0.25f, 0.25f}, foam);
        hair.EffectsUpdate();
    }
    static std::vector<int> ClipPoints(const Hair& hair) {
        std::vector<int> points;
        for (const Accessory* clip : hair.accessories) {
            if (clip) points.push_back(clip->pointIndex);
        }
        return points;
    }

    std::shared_ptr<HairAttachedParticleDescriptor> foam = LoadBlobDescriptor(HairAttachedParticleType::Foam);
};

// Each cut is at one ribbon point j: a tap on it, or a stroke across the strand that ends beside it. What is left is
// (j + 1) / 18 of the length, but never less than the shortest the strand may be (0.1 here); the new tip takes the
// colour that point j had (point 2 at the least), unless the strand is wet.
TEST_F(ToolEffects, ACutLeavesTheLengthUpToThePointCutAndTheColourThatItHad) {
    struct Case {
        float length;
        int point;
        float offset;  // beside the ribbon point, across the strand
        bool tap;
        float wetness;
        bool cuts;
    };
    const Case cases[] = {
        {1.0f, 8, 0.0f, true, 0.0f, true},      {1.0f, 8, 0.0f, true, 0.3f, true},
        {1.0f, 12, 0.1f, false, 0.0f, true},    {1.0f, 12, 0.3f, false, 0.0f, true},
        {1.0f, 1, 0.0f, true, 0.0f, true},      {1.5f, 4, 0.05f, true, 0.0f, true},
        {1.0f, 0, 0.0f, true, 0.0f, true},      {0.4f, 3, 0.0f, true, 0.005f, true},
        {1.0f, 8, 0.12f, true, 0.0f, false},    {1.0f, kTip, 0.0f, true, 0.0f, false},
        {1.0f, kTip, 0.1f, false, 0.0f, false}, {0.1f, 2, 0.0f, true, 0.0f, false},
    };
    const auto colours = Strand().customLineRenderer->Colors();
    const std::vector<Color32> painted(colours.begin(), colours.end());
    for (const Case& test : cases) {
        std::ranges::copy(painted, colours.begin());
        SCOPED_TRACE(testing::Message() << "length " << test.length << ", point " << test.point << ", "
                                        << (test.tap ? "tap" : "stroke") << " " << test.offset << " beside, wet "
                                        << test.wetness);
        Hair& hair = Strand(test.length);
        hair.wetFactor = test.wetness;
        ToolCut::ResetCutoffs();
        const Vec2 point = RibbonPoint(hair, test.point);
        const Vec2 to = point + Vec2(test.offset, 0.0f);
        const Vec2 from = test.tap ? to : point - Vec2(0.1f, 0.0f);
        const Vec3 tip = RibbonColour(hair, kTip);
        const Vec3 newTip = RibbonColour(hair, std::max(test.point, 2));

        ASSERT_EQ(ToolCut::Cut(At(hair, to), At(hair, from), kFrame, hair, test.tap), test.cuts);
        if (!test.cuts) {
            EXPECT_EQ(hair.length, test.length);
            EXPECT_EQ(ToolCut::cutoffs, 0);
            continue;
        }
        EXPECT_FLOAT_EQ(hair.length, std::max(float(test.point + 1) * test.length / 18.0f, 0.1f));
        EXPECT_EQ(ToolCut::cutoffs, 1);
        EXPECT_TRUE(hair.wasGrabbedLastFrame);
        const Vec3 colour = RibbonColour(hair, kTip);
        const Vec3 expected = test.wetness < 0.01f ? newTip : tip;
        EXPECT_NEAR(Distance(colour, expected), 0.0f, 1.8f) << colour.x << " for " << expected.x;
    }
}

TEST_F(ToolEffects, ACutDropsTheClipsBeyondItAndACutTooShortDropsThemAll) {
    Hair& hair = Strand();
    Clip(hair, {2, 5, 10});
    ASSERT_EQ(ClipPoints(hair), (std::vector{2, 5, 10}));
    ToolCut::ResetCutoffs();
    ASSERT_TRUE(ToolCut::Cut(At(hair, RibbonPoint(hair, 8)), At(hair, RibbonPoint(hair, 8)), kFrame, hair, true));
    Step(90);
    EXPECT_EQ(ClipPoints(hair), (std::vector{2, 5}));

    // Point 3 of so short a strand is below the shortest it may be.
    Hair& shorter = Strand(0.4f);
    ASSERT_TRUE(ToolCut::Cut(At(shorter, RibbonPoint(shorter, 3)), At(shorter, RibbonPoint(shorter, 3)), kFrame,
                             shorter, true));
    EXPECT_FLOAT_EQ(shorter.length, 0.1f);
    Step(90);
    EXPECT_EQ(ClipPoints(shorter), std::vector<int>());
}

TEST_F(ToolEffects, OneStepOfCutsDropsFifteenPiecesAndShortensEveryStrand) {
    const std::vector<Hair*> strands = HeadStrands(17);
    ASSERT_EQ(strands.size(), 17u);
    ToolCut::ResetCutoffs();
    for (Hair* hair : strands) {
        const Vec3 point = At(*hair, RibbonPoint(*hair, 8));
        EXPECT_TRUE(ToolCut::Cut(point, point, kFrame, *hair, true));
        EXPECT_FLOAT_EQ(hair->length, 0.5f);
    }
    EXPECT_EQ(ToolCut::cutoffs, 15);
    Step();
    EXPECT_EQ(Node::AllInScene<HairCutoff>().size(), 15u);
}

// The trimmer shaves a strand at its root down to stubble, and cuts elsewhere only where it crosses the strand.
TEST_F(ToolEffects, TheTrimmerLeavesDryStubbleAtTheRootAndCutsOnlyWhereItCrosses) {
    auto& trimmer = ToolOf<ToolTrimmer>(ToolType::Trimmer);
    Hair& hair = Strand();
    hair.wetFactor = 0.3f;
    const Vec2 middle = RibbonPoint(hair, 8);
    ToolCut::ResetCutoffs();
    EXPECT_FALSE(trimmer.Trim(At(hair, middle), At(hair, middle), hair, kFrame));
    EXPECT_TRUE(trimmer.Trim(At(hair, middle + Vec2(0.05f, 0.0f)), At(hair, middle - Vec2(0.1f, 0.0f)), hair, kFrame));
    EXPECT_FLOAT_EQ(hair.length, 0.5f);

    Clip(hair, {2});
    EXPECT_TRUE(trimmer.Trim(At(hair, {0.03f, 0.03f}), At(hair, {0.03f, 0.03f}), hair, kFrame));
    EXPECT_EQ(ToolCut::cutoffs, 1) << "the stubble's piece is not counted";
    EXPECT_FLOAT_EQ(hair.length, 0.08f);
    EXPECT_TRUE(hair.isVisuallyRemoved && hair.showStubble);
    EXPECT_EQ(hair.wetFactor, 0.0f);
    EXPECT_EQ(hair.shampooFactor, -1.0f);
    Step(90);
    EXPECT_EQ(ClipPoints(hair), std::vector<int>());
}

// The comb takes a strand by the first point, from the root, that lies ahead of the finger: within 0.24 of it while
// it is free, anywhere ahead once it is held, and within 0.2 behind it while held. How hard it swings on release
// tells how firmly it was held (0.75, 0.8 and 1, less the distance of its first point).
TEST_F(ToolEffects, TheCombTakesAStrandAheadOfTheFingerAndCarriesItAlong) {
    auto& comb = ToolOf<ToolComb>(ToolType::Comb);
    struct Case {
        bool held;
        Vec2 from, to;
        float grip;  // 0 when it is not taken
    };
    const Case cases[] = {
        {false, {-0.2f, 0.5f}, {-0.1f, 0.5f}, 0.75f}, {false, {-0.35f, 0.5f}, {-0.25f, 0.5f}, 0.0f},
        {false, {0.1f, 0.5f}, {0.2f, 0.5f}, 0.0f},    {true, {-0.6f, 0.5f}, {-0.5f, 0.5f}, 0.8f},
        {true, {0.0f, 0.3f}, {0.1f, 0.3f}, 1.0f},     {true, {0.3f, 0.5f}, {0.4f, 0.5f}, 0.0f},
        {false, {0.2f, 0.5f}, {0.1f, 0.5f}, 0.75f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << (test.held ? "held" : "free") << ", to " << test.to.x << ", " << test.to.y);
        Hair& hair = Strand();
        hair.wasGrabbedLastFrame = test.held;
        hair.SetGoDownTotalFrames(0);
        const Vec3 to = At(hair, test.to);
        const Vec3 from = At(hair, test.from);
        const Vec2 back = Normalized(Vec2(from - to));
        const Vec2 motion = test.to - test.from;
        const float firstPoint = std::min(Distance(test.to, {0.0f, 0.25f}), 0.75f);

        EXPECT_EQ(comb.CombHack(to, from, back, hair, kFrame), test.grip > 0.0f);
        EXPECT_EQ(hair.wasGrabbedLastFrame, test.grip > 0.0f);
        EXPECT_EQ(hair.hairpoints[0].p, Vec2());
        if (test.grip == 0.0f) {
            EXPECT_EQ(hair.hairpoints.back().p, Vec2(0.0f, 0.75f));
            continue;
        }
        EXPECT_NEAR(Distance(hair.deltaLocalTouch, motion * ((test.grip - firstPoint) * 0.1f)), 0.0f, 1e-5f);
        // The first point is bent across the strand, with the finger, by twice the grip left at it.
        EXPECT_NEAR(hair.hairpoints[1].deltaP.x, -motion.x * 2.0f * (test.grip - firstPoint), 1e-5f);
        EXPECT_GT(hair.hairpoints.back().p.x * motion.x, 0.01f);
        EXPECT_GE(hair.goDownTotalFrames(), 5);
        EXPECT_LT(hair.goDownTotalFrames(), 5 + 5 / 2);
    }
}

// Combing an afro strand pushes its neighbours on the finger's side and pulls those on the other after it: by 0.4
// and 0.7 of the stroke, and a fifth of the finger's own move, the root end least.
TEST_F(ToolEffects, CombingAnAfroPushesTheNeighboursOnTheFingersSideAndPullsTheOthers) {
    auto& comb = ToolOf<ToolComb>(ToolType::Comb);
    const auto inner = std::ranges::find_if(Hairs().hairs, [](const Hair* strand) {
        return strand->leftHairInfo.h && strand->rightHairInfo.h && !strand->isVisuallyRemoved;
    });
    ASSERT_NE(inner, Hairs().hairs.end());
    Hair& hair = **inner;
    Hair* left = hair.leftHairInfo.h;
    Hair* right = hair.rightHairInfo.h;
    for (Hair* afro : {&hair, left, right}) {
        afro->length = 1.0f;
        afro->SetHairPoints(Hair::kControlPoints);
        afro->SetHairType(HairTypeEnum::Afro);
        afro->wasGrabbedLastFrame = false;
    }
    // Beyond the comb's reach, so that only the push moves them.
    left->locationType = right->locationType = HairLocationType::FacialHair;

    Tool::ToolAction action;
    action.deltaTime = kFrame;
    action.prevTouchWorldPos = At(hair, {-0.2f, 0.5f});
    action.touchWorldPos = At(hair, {-0.1f, 0.5f});
    comb.Action(action);
    ASSERT_TRUE(hair.wasGrabbedLastFrame);
    const Vec2 stroke = Normalized(Vec2(action.touchWorldPos - action.prevTouchWorldPos)) * 0.1f;
    for (const auto& [neighbour, share] : {std::pair(left, 0.4f), std::pair(right, 0.7f)}) {
        EXPECT_EQ(neighbour->pulling, neighbour == right);
        const Vec2 move = ::Strand::ToLocal(*neighbour, action.touchWorldPos) -
                          ::Strand::ToLocal(*neighbour, action.prevTouchWorldPos);
        const Vec2 push = (stroke * share + move * 0.2f) * Vec2(0.5f, 0.8f) * (3.0f * 0.15f * 0.1f);
        const Vec2 first = Normalized(Vec2(0.0f, 0.25f) + push) * 0.25f;
        EXPECT_NEAR(Distance(neighbour->hairpoints[1].p, first), 0.0f, 1e-6f) << share;
    }
}

// An afro strand follows the comb loosely: its first point goes 0.21 of the finger's move times a tenth and 0.3 of its
// nearness, which falls by a tenth of its distance over the reach.
TEST_F(ToolEffects, CombingAnAfroMovesItsFirstPointByItsNearness) {
    auto& comb = ToolOf<ToolComb>(ToolType::Comb);
    for (const auto& [distance, reach] : {std::pair(0.0f, 0.75f), std::pair(0.5f, 0.75f), std::pair(0.75f, 0.3f)}) {
        Hair& hair = Strand(1.0f);
        hair.SetHairType(HairTypeEnum::Afro);
        for (HairPoint& point : hair.hairpoints) {
            point.distance = distance;
        }
        const float before = hair.hairpoints[1].p.x;
        comb.BrushAfro(hair, {0.05f, 0.0f}, 1.0f, reach, {0.0f, 0.5f});
        const float nearness = (reach - 0.1f * distance) / reach;
        EXPECT_NEAR(hair.hairpoints[1].p.x - before, 0.05f * 0.21f * (0.1f + 0.3f * nearness), 1e-6f) << distance;
    }
}

// The brush takes a strand as the comb does, but within 0.3, and pulls hardest at the point nearest the finger and
// three quarters as hard beyond it. A strand that was not held is never taken by a finger that has passed it.
TEST_F(ToolEffects, TheBrushPullsHardestAtThePointNearestTheFinger) {
    auto& brush = ToolOf<ToolBrush>(ToolType::Brush);
    const auto stroke = [&](Hair& hair, Vec2 from, Vec2 to) {
        for (HairPoint& point : hair.hairpoints) {
            point.distance = 0.75f;  // as though measured from afar
        }
        return brush.BrushFollowMotion(At(hair, to), At(hair, from), Normalized(Vec2(At(hair, from) - At(hair, to))),
                                       hair, kFrame);
    };
    Hair& hair = Strand();
    hair.touchDownFrames = 99;
    ASSERT_TRUE(stroke(hair, {-0.25f, 0.5f}, {-0.15f, 0.5f}));
    const float nearest = Distance(Vec2(-0.15f, 0.5f), {0.0f, 0.25f});
    EXPECT_NEAR(hair.hairpoints[1].deltaP.x, -0.1f * 2.0f * (0.75f - nearest), 1e-5f);
    EXPECT_NEAR(Distance(hair.deltaLocalTouch, {0.1f, 0.0f}), 0.0f, 1e-5f);
    EXPECT_EQ(hair.touchDownFrames, 0) << "the frames that the finger has been down, none outside a stroke";
    EXPECT_TRUE(hair.wasGrabbedLastFrame);

    Hair& passed = Strand();
    passed.wasGrabbedLastFrame = false;
    passed.SetGoDownTotalFrames(0);
    EXPECT_FALSE(stroke(passed, {0.05f, 0.5f}, {0.15f, 0.5f}));
    EXPECT_FALSE(passed.wasGrabbedLastFrame);
    EXPECT_EQ(passed.hairpoints.back().p, Vec2(0.0f, 0.75f));
}

// Without the follow motion, the brush takes the point nearest the finger within 0.12, each point counted 0.018 x its
// index nearer than it is; taken by the tip, the strand is held hardest there and less by 0.1 at each point down.
TEST_F(ToolEffects, ThePlainBrushPrefersThePointsTowardsTheTip) {
    auto& brush = ToolOf<ToolBrush>(ToolType::Brush);
    Hair& hair = Strand();
    hair.wasGrabbedLastFrame = false;
    // 0.12 from the third point and 0.13 from the tip.
    const Vec2 touch(0.0f, 0.62f);
    ASSERT_TRUE(brush.Brush(At(hair, touch), At(hair, touch - Vec2(0.05f, 0.0f)), hair, kFrame));
    EXPECT_NEAR(hair.hairpoints[1].distance, 0.12f * 0.9f, 1e-5f);
    EXPECT_NEAR(hair.hairpoints[2].distance, 0.12f * 0.8f, 1e-5f);
    EXPECT_GT(hair.hairpoints.back().p.x, 0.0f);

    Hair& far = Strand();
    far.wasGrabbedLastFrame = false;
    EXPECT_FALSE(brush.Brush(At(far, {0.2f, 0.5f}), At(far, {0.15f, 0.5f}), far, kFrame));
}

// A strand that the comb or brush carried relaxes, once the finger has left it, over 5 frames and up to half as many
// again, and longer the faster the finger went: a frame more for each 2.5 m/s for the comb, up to 2, and for each
// 1 m/s for the brush, up to 5.
struct CombingPeek : CombingTool {
    static constexpr Vec2 CombingTool::*lastDirection = &CombingPeek::_prevTouchDir;
};

// What a tool's worker step leaves for its main thread: whether the one-shot is due and at what pitch, and whether
// the character may react when the stroke ends.
struct ToolPeek : Tool {
    static constexpr bool Tool::*sound = &ToolPeek::_triggerActionSound;
    static constexpr float Tool::*pitch = &ToolPeek::_soundPitch;
    static constexpr bool Tool::*affectedHair = &ToolPeek::_didAffectHair;
    static constexpr bool Tool::*affectedCharacter = &ToolPeek::_didAffectCharacter;
    static constexpr float Tool::*oneShotGap = &ToolPeek::_oneShotSoundPenaltyTime;
};

TEST_F(ToolEffects, ACombedOrBrushedStrandRelaxesLongerTheFasterTheFingerWent) {
    const struct {
        ToolType tool;
        float speed;
        int frames;
    } cases[] = {{ToolType::Comb, 0.9f, 5},  {ToolType::Comb, 3.0f, 6},  {ToolType::Comb, 12.0f, 7},
                 {ToolType::Brush, 0.9f, 5}, {ToolType::Brush, 3.0f, 8}, {ToolType::Brush, 12.0f, 10}};
    for (const auto& [tool, speed, frames] : cases) {
        SCOPED_TRACE(testing::Message() << int(tool) << " at " << speed);
        auto& combing = ToolOf<CombingTool>(tool);
        Hair& hair = Strand();
        hair.wasGrabbedLastFrame = false;
        hair.SetGoDownTotalFrames(0);
        for (HairPoint& point : hair.hairpoints) {
            point.distance = 0.75f;
        }
        STTouch finger;
        Tool::ToolAction action;
        action.touch = &finger;
        action.prevTouchWorldPos = At(hair, {-0.2f, 0.5f});
        action.touchWorldPos = At(hair, {-0.12f, 0.5f});
        action.deltaTime = Length(Vec2(action.touchWorldPos - action.prevTouchWorldPos)) / speed;
        combing.*CombingPeek::lastDirection = Normalized(Vec2(action.prevTouchWorldPos - action.touchWorldPos));
        combing.Action(action);
        ASSERT_TRUE(hair.wasGrabbedLastFrame);
        const int total = hair.goDownTotalFrames();
        EXPECT_GE(total, frames);
        EXPECT_LT(total, frames + frames / 2);
        EXPECT_EQ(hair.goDownFramesLeft, total);

        const Vec2 tip = hair.hairpoints.back().p;
        Step();
        EXPECT_EQ(hair.goDownFramesLeft, total - 1);
        EXPECT_NE(hair.hairpoints.back().p, tip);
        Step(total);
        EXPECT_EQ(hair.goDownFramesLeft, 0);
    }
}

// An iron takes a strand within 0.2 of a point, and once it holds it, within 0.4.
TEST_F(ToolEffects, AnIronWindsTheStrandOutAtItsRateAndPopsItInAtJustOverThePopFactor) {
    auto& curler = ToolOf<ToolCurlStraightenFrizz>(ToolType::Curler);
    for (const auto& [held, away, takes] : {std::tuple(false, 0.15f, true), std::tuple(false, 0.3f, false),
                                            std::tuple(true, 0.3f, true), std::tuple(true, 0.45f, false)}) {
        Hair& hair = Strand();
        hair.SetHairType(HairTypeEnum::Wavy);
        hair.hairTypeFactor = 0.5f;
        hair.wasGrabbedLastFrame = held;
        EXPECT_EQ(curler.DoAction(At(hair, {away, 0.5f}), hair, kFrame), takes) << held << " " << away;
        EXPECT_EQ(hair.hairTypeFactor != 0.5f, takes) << held << " " << away;
    }

    // Winding another type out runs at 0.8 a second, times the iron's speed; a type that pops pops out under 0.3.
    auto& straightener = ToolOf<ToolCurlStraightenFrizz>(ToolType::Straightener);
    ASSERT_TRUE(HairTypeManager::HairTypeHasPopTransition(HairTypeEnum::Afro));
    ASSERT_FALSE(HairTypeManager::HairTypeHasPopTransition(HairTypeEnum::Straight));
    Hair& hair = Strand();
    hair.SetHairType(HairTypeEnum::Afro);
    hair.hairTypeFactor = 0.5f;
    const float step = kFrame * 0.8f * straightener.transitionSpeed;
    EXPECT_TRUE(straightener.UpdateHairFactor(hair, kFrame));
    EXPECT_FLOAT_EQ(hair.hairTypeFactor, 0.5f - step);
    EXPECT_EQ(hair.hairType(), HairTypeEnum::Afro);
    while (hair.hairType() == HairTypeEnum::Afro && straightener.UpdateHairFactor(hair, kFrame)) {
    }
    EXPECT_EQ(hair.hairType(), HairTypeEnum::Straight);
    EXPECT_LT(hair.hairTypeFactor, 0.3f);
    EXPECT_GE(hair.hairTypeFactor, 0.3f - step - 1e-6f);

    // Straight hair under the afro iron turns wavy at 0.01, winds up to 0.3, and pops in at 0.303.
    auto& afro = ToolOf<ToolCurlStraightenFrizz>(ToolType::Afroer);
    Hair& straight = Strand();
    straight.SetHairType(HairTypeEnum::Straight);
    straight.hairTypeFactor = 0.0f;
    afro.UpdateHairFactor(straight, kFrame);
    EXPECT_EQ(straight.hairType(), HairTypeEnum::Wavy);
    EXPECT_FLOAT_EQ(straight.hairTypeFactor, 0.01f + kFrame * 0.8f * afro.transitionSpeed);
    for (int steps = 0; straight.hairType() != HairTypeEnum::Afro && steps < 600; ++steps) {
        afro.UpdateHairFactor(straight, kFrame);
    }
    EXPECT_EQ(straight.hairType(), HairTypeEnum::Afro);
    EXPECT_FLOAT_EQ(straight.hairTypeFactor, 0.303f);
    afro.UpdateHairFactor(straight, kFrame);
    EXPECT_FLOAT_EQ(straight.hairTypeFactor, 0.303f + kFrame * 0.6f);
}

// The dryer blows every point but the root away from the nozzle, by 6 / distance a second, dries the strand at 0.8
// a second down to dry, and blows its blobs off, even those of a strand that is shaved.
TEST_F(ToolEffects, TheDryerBlowsThePointsAwayDriesAndBlowsTheBlobsOff) {
    auto& dryer = ToolOf<ToolBlowdryier>(ToolType::Blowdryier);
    Hair& hair = Strand();
    hair.wetFactor = 0.3f;
    const Vec2 nozzle(-1.0f, 0.25f);
    dryer.Blowdry(At(hair, nozzle), hair, kFrame);
    EXPECT_EQ(hair.hairpoints[0].p, Vec2());
    const Vec2 pushed = Vec2(0.0f, 0.25f) + Vec2(1.0f, 0.0f) * (kFrame * 6.0f);
    EXPECT_NEAR(Distance(hair.hairpoints[1].p, Normalized(pushed) * 0.25f), 0.0f, 1e-5f);
    for (size_t i = 2; i < hair.hairpoints.size(); ++i) {
        EXPECT_GT(Distance(hair.hairpoints[i].p, nozzle), Distance(Vec2(0.0f, 0.25f * float(i)), nozzle)) << i;
    }
    EXPECT_FLOAT_EQ(hair.wetFactor, 0.3f - kFrame * 0.8f);
    hair.wetFactor = 0.005f;
    dryer.Blowdry(At(hair, nozzle), hair, kFrame);
    EXPECT_EQ(hair.wetFactor, 0.0f);

    Hair& shaved = Strand();
    Foam(shaved, 8);
    ASSERT_EQ(shaved.attachedParticles.size(), 1u);
    shaved.isVisuallyRemoved = true;
    dryer.Blowdry(At(shaved, nozzle), shaved, kFrame);
    EXPECT_TRUE(shaved.attachedParticles.empty());
    EXPECT_EQ(shaved.hairpoints.back().p, Vec2(0.0f, 0.75f));
}

// The band hooks a strand at a segment, pulls the points from the one at the finger's reach on, each by 1 / its
// index, lets go only once the tip is held and the finger is past 0.9 of the length, and then springs back home; a
// strand still hooked when the finger lifts keeps its shape.
TEST_F(ToolEffects, TheBandPullsTheInnerPointsMostAndLetsGoOnlyByTheTip) {
    const Curve& snap = AnimationCurveManager::Instance()->bandSnapStartCurve;
    Hair& hair = Strand();
    float time = 100.0f;
    ToolBand::Band(At(hair, {0.05f, 0.3f}), hair, kFrame, time);
    ASSERT_EQ(hair.hairpoints[0].distance, -1.0f);

    // At 0.1 from the root the first point is held, and the finger is below it.
    time += kFrame;
    ToolBand::Band(At(hair, {0.0f, 0.1f}), hair, kFrame, time);
    const float pull = 0.15f * kFrame * 40.0f * snap.Evaluate(kFrame);
    EXPECT_NEAR(hair.hairpoints[1].p.y, 0.25f - pull, 1e-5f);
    EXPECT_LE(0.75f - hair.hairpoints[3].p.y, pull + 1e-5f);

    for (const auto& [reach, hooked] : {std::pair(0.95f, true), std::pair(1.1f, false)}) {
        Hair& pulled = Strand();
        ToolBand::Band(At(pulled, {0.05f, 0.3f}), pulled, kFrame, time += kFrame);
        ToolBand::Band(At(pulled, {0.0f, reach}), pulled, kFrame, time += kFrame);
        EXPECT_EQ(pulled.hairpoints[0].distance == -1.0f, hooked) << reach;
    }
    Hair& freed = Strand();
    freed.hairpoints[0].distance = 0.0f;
    freed.hairBandStartAnimationTime = time;
    for (HairPoint& point : freed.hairpoints) {
        point.hairBandOriginalLocalPos = point.p;
        point.hairBandModifiedLocalPos = point.p + Vec2(0.3f, 0.0f);
    }
    for (int step = 0; step < 70; ++step) {
        ToolBand::Band(At(freed, {2.0f, 2.0f}), freed, kFrame, time += kFrame);
    }
    EXPECT_NEAR(Distance(freed.hairpoints.back().p, Vec2(0.0f, 0.75f)), 0.0f, 1e-4f);

    auto& band = ToolOf<ToolBand>(ToolType::Band);
    Hair& kept = Strand();
    ToolBand::Band(At(kept, {0.05f, 0.3f}), kept, kFrame, time += kFrame);
    ToolBand::Band(At(kept, {0.3f, 0.6f}), kept, kFrame, time += kFrame);
    band.ActionEnd(nullptr, kFrame);
    const Vec2 stretched = kept.hairpoints.back().p;
    ToolBand::Band(At(kept, {2.0f, 2.0f}), kept, kFrame, time += kFrame);
    EXPECT_EQ(kept.hairpoints.back().p, stretched);
}

// The braider drags the strand with the finger and, in the stroke's first half second, folds each point at right
// angles to the segment below it, towards the middle of the head.
TEST_F(ToolEffects, TheBraiderDragsWithTheFingerAndFoldsTowardsTheMiddle) {
    auto& braider = ToolOf<ToolBraider>(ToolType::Braider);
    Hair& hair = Strand();
    hair.touchDownFrames = 0;
    const float side = Hairs().hairCenterTrans.position.x > At(hair, hair.hairpoints[1].p).x ? 1.0f : -1.0f;
    braider.Braid({0.0f, 0.5f}, {0.0f, 0.5f}, hair, kFrame);
    EXPECT_LT(hair.hairpoints[1].p.y, 0.25f) << "the first point is drawn to the root";
    EXPECT_GT(hair.hairpoints[2].p.x * side, 0.0f);
    EXPECT_GT(hair.hairpoints[3].p.x * side, 0.0f);
    // From the tip down, each point is drawn by the snap curve a second toward the point beside the one below it, as
    // far across as the segment below that is long times the strand's own random, and the first toward the root; the
    // segments are then kept to a quarter of the length.
    const AnimationCurveManager& curves = *AnimationCurveManager::Instance();
    const float snap = curves.braidSnapStartCurve.Evaluate(0.0f) * kFrame;
    const float across = side * hair.uniqueRandom01;
    std::array<Vec2, 4> folded{Vec2(), {0.0f, 0.25f}, {0.0f, 0.5f}, {0.0f, 0.75f}};
    for (size_t i = 3; i > 0; --i) {
        const Vec2 below = i > 1 ? folded[i - 1] - folded[i - 2] : Vec2();
        const Vec2 toward = i > 1 ? folded[i - 1] + Vec2(below.y, -below.x) * across : folded[0];
        folded[i] += (toward - folded[i]) * snap;
    }
    const auto expectKept = [](const Hair& strand, std::array<Vec2, 4> points) {
        for (size_t i = 0; i < 3; ++i) {
            const Vec2 segment = points[i + 1] - points[i];
            if (Length(segment) > 0.25f) points[i + 1] = points[i] + segment * (0.25f / Length(segment));
        }
        for (size_t i = 1; i < 4; ++i) {
            EXPECT_NEAR(Distance(strand.hairpoints[i].p, points[i]), 0.0f, 1e-5f) << i;
        }
    };
    expectKept(hair, folded);

    // While it folds, its width wobbles by twice the share of the fold's half second that has gone.
    Hair& wobbling = Strand();
    wobbling.touchDownFrames = 12;
    braider.Braid({0.0f, 0.5f}, {0.0f, 0.5f}, wobbling, kFrame);
    EXPECT_FLOAT_EQ(wobbling.customLineRenderer->animateSinusoidalGrowFactor, 0.8f);

    // After half a second it only drags: each point by the finger's move and half that again times the distance curve
    // at the point's distance from where the finger took it.
    Hair& dragged = Strand();
    dragged.touchDownFrames = 30;
    std::array<Vec2, 4> moved{};
    for (size_t i = 0; i < 4; ++i) {
        dragged.hairpoints[i].distance = 0.1f * float(i);
        const float follow = i > 0 ? 1.0f + 0.5f * curves.braidDistanceMoveCurve.Evaluate(0.1f * float(i)) : 0.0f;
        moved[i] = Vec2(0.0f, 0.25f * float(i)) + Vec2(0.1f, 0.0f) * follow;
    }
    braider.Braid({0.1f, 0.5f}, {0.0f, 0.5f}, dragged, kFrame);
    expectKept(dragged, moved);

    // Too short to be braided whole, a strand ends its braid where its length stops it, rather than bounce for ever.
    Hair& shorter = Strand(0.3f);
    shorter.touchDownFrames = 30;
    braider.Braid({0.0f, 0.1f}, {0.0f, 0.1f}, shorter, kFrame);
    shorter.braidHair = true;
    for (int step = 0; step < 600 && shorter.braidHair; ++step) {
        braider.Braid({0.0f, 0.1f}, {0.0f, 0.1f}, shorter, kFrame);
    }
    EXPECT_EQ(shorter.hairType(), HairTypeEnum::Braid);
    EXPECT_LT(shorter.hairTypeFactor, 1.0f);
    EXPECT_FALSE(shorter.braidHair);
}

// The water falls on every point within 0.2 of the shower head across, or that it passes over between two points:
// each point hit wets the strand by 0.048 a second, up to 0.4, and sinks it by 1.2 x its index x its length a
// second. A shaved strand is only rinsed.
TEST_F(ToolEffects, TheShowerWetsAndWeighsDownEachPointUnderIt) {
    auto& shower = ToolOf<ToolShower>(ToolType::Shower);
    struct Case {
        float head;  // across the strand's plane
        bool bent;
        float wetness;
        int hits;
        float wet;
    };
    for (const Case& test : {Case{0.0f, false, 0.0f, 3, 3 * kFrame * 0.048f},
                             Case{0.19f, false, 0.1f, 3, 0.1f + 3 * kFrame * 0.048f}, Case{0.35f, false, 0.1f, 0, 0.1f},
                             Case{0.1f, true, 0.0f, 1, kFrame * 0.048f}, Case{0.0f, false, 0.399f, 3, 0.4f}}) {
        SCOPED_TRACE(testing::Message() << "head at " << test.head << (test.bent ? ", bent" : ""));
        Hair& hair = Strand(1.2f);
        hair.wetFactor = test.wetness;
        hair.SetGoDownTotalFrames(0);
        hair.shampooFactor = 60.0f;
        if (test.bent) {
            hair.hairpoints[1].p = {-0.3f, 0.1f};
            hair.hairpoints[2].p = {0.3f, 0.2f};
            hair.hairpoints[3].p = {0.35f, 0.45f};
        }
        std::vector<float> heights;
        for (const HairPoint& point : hair.hairpoints) {
            heights.push_back(At(hair, point.p).y);
        }
        shower.Shower(At(hair, {test.head, 2.0f}), kFrame, hair);
        EXPECT_NEAR(hair.wetFactor, test.wet, 1e-6f);
        EXPECT_EQ(hair.shampooFactor, test.hits > 0 ? -0.1f : 60.0f);
        if (test.bent) continue;
        for (size_t i = 1; i < hair.hairpoints.size(); ++i) {
            const float sunk = test.hits > 0 ? float(i) * 1.2f * kFrame * 1.2f : 0.0f;
            EXPECT_NEAR(heights[i] - At(hair, hair.hairpoints[i].p).y, sunk, 1e-5f) << i;
        }
        EXPECT_EQ(hair.goDownTotalFrames(), test.hits > 0 ? 10 : 0);
    }

    Hair& shaved = Strand();
    shaved.isVisuallyRemoved = true;
    shaved.wetFactor = 0.0f;
    shower.Shower(At(shaved, {0.0f, 2.0f}), kFrame, shaved);
    EXPECT_EQ(shaved.wetFactor, 0.0f);
    EXPECT_EQ(shaved.shampooFactor, -0.1f);
    EXPECT_EQ(shaved.hairpoints.back().p, Vec2(0.0f, 0.75f));
}

// The towel takes a strand within 0.3 of a point (0.6 once it holds it, and more on a strand longer than 1), rubs it
// along with the finger, dries it at 0.12 a second and takes its blobs off.
TEST_F(ToolEffects, TheTowelRubsAlongDriesAndTakesTheBlobsOff) {
    auto& towel = ToolOf<ToolTowel>(ToolType::Towel);
    for (const auto& [length, held, away, takes] :
         {std::tuple(1.0f, false, 0.25f, true), std::tuple(1.0f, false, 0.35f, false),
          std::tuple(1.0f, true, 0.55f, true), std::tuple(1.5f, false, 0.25f, false),
          std::tuple(2.0f, false, 0.28f, true)}) {
        SCOPED_TRACE(testing::Message() << "length " << length << (held ? ", held, " : ", ") << away << " away");
        Hair& hair = Strand(length);
        hair.wasGrabbedLastFrame = held;
        hair.wetFactor = 0.3f;
        const Vec2 touch(away, length * 0.25f);
        EXPECT_EQ(towel.Comb(At(hair, touch), At(hair, touch - Vec2(0.05f, 0.0f)), kFrame, hair), takes);
        EXPECT_FLOAT_EQ(hair.wetFactor, takes ? 0.3f - kFrame * 0.12f : 0.3f);
        EXPECT_EQ(hair.wasGrabbedLastFrame, takes);
        if (!takes) continue;
        const float radius = (held ? 0.6f : 0.3f) * std::max(length * 0.5f, 1.0f);
        EXPECT_NEAR(hair.hairpoints[1].deltaP.x, -0.5f * 0.05f * 3.0f * (radius - away), 1e-5f);
        EXPECT_GT(hair.hairpoints.back().p.x, 0.0f);
        EXPECT_GE(hair.goDownTotalFrames(), 10);
        EXPECT_LE(hair.goDownTotalFrames(), 20);
    }

    Hair& foamed = Strand();
    foamed.wetFactor = 0.001f;
    Foam(foamed, 8);
    ASSERT_EQ(foamed.attachedParticles.size(), 1u);
    EXPECT_TRUE(towel.Comb(At(foamed, {0.1f, 0.5f}), At(foamed, {0.1f, 0.5f}), kFrame, foamed));
    EXPECT_TRUE(foamed.attachedParticles.empty());
    EXPECT_EQ(foamed.wetFactor, 0.0f);
}

// One step of a tool along the strand's plane from `from` to `to`, the finger going at `speed` m/s across the screen.
struct Move {
    Hair& hair;
    Vec2 from, to;
    float speed;
};

struct ToolCues : ToolEffects {
    Tool::ToolAction ActionOf(const Move& step) {
        Tool::ToolAction action;
        action.touch = &finger;
        action.time = Game::time;
        action.prevTouchWorldPos = At(step.hair, step.from);
        action.touchWorldPos = At(step.hair, step.to);
        const float travel = Length(Vec2(action.touchWorldPos - action.prevTouchWorldPos));
        action.deltaTime = travel > 0.0f ? travel / step.speed : kFrame;
        return action;
    }
    Tool::ToolAction Act(Tool& tool, const Move& step) {
        const Tool::ToolAction action = ActionOf(step);
        if (auto* combing = dynamic_cast<CombingTool*>(&tool)) {
            combing->*CombingPeek::lastDirection = Normalized(Vec2(action.prevTouchWorldPos - action.touchWorldPos));
        }
        tool.Action(action);
        return action;
    }
    // A strand of the fringe, free and measured from afar.
    static Hair& Fresh(float length = 1.0f) {
        Hair& hair = Strand(length);
        hair.wasGrabbedLastFrame = false;
        for (HairPoint& point : hair.hairpoints) {
            point.distance = 0.75f;
        }
        return hair;
    }
    static void Quiet(Tool& tool) { tool.*ToolPeek::sound = tool.*ToolPeek::affectedHair = false; }

    STTouch finger;
    static constexpr Vec2 kAway{3.0f, 0.0f};  // in the strand's plane, beyond every strand
};

// The comb sounds once it has carried a strand and the finger goes faster than 0.5 m/s, from pitch 1 to 4 as the
// speed goes to 10 m/s. A strand carried too slowly still counts on a later fast step; once it has sounded, the
// next sound needs a strand carried again. The brush sounds only on a step that carries a strand faster than
// 0.2 m/s, from pitch 1 to 2, and leaves the character's reaction alone.
TEST_F(ToolCues, CombAndBrushSoundByTheFingersSpeedOnceTheyCarryAStrand) {
    auto& comb = ToolOf<ToolComb>(ToolType::Comb);
    Quiet(comb);
    Act(comb, {Fresh(), {-0.2f, 0.5f}, {-0.1f, 0.5f}, 0.4f});
    EXPECT_FALSE(comb.*ToolPeek::sound);
    EXPECT_TRUE(comb.*ToolPeek::affectedHair);
    Act(comb, {Fresh(), kAway, kAway + Vec2(0.1f, 0.0f), 5.0f});
    EXPECT_TRUE(comb.*ToolPeek::sound);
    EXPECT_FLOAT_EQ(comb.*ToolPeek::pitch, 2.5f);
    comb.*ToolPeek::sound = false;
    Act(comb, {Fresh(), kAway, kAway + Vec2(0.1f, 0.0f), 5.0f});
    EXPECT_FALSE(comb.*ToolPeek::sound);
    Act(comb, {Fresh(), {-0.2f, 0.5f}, {-0.1f, 0.5f}, 20.0f});
    EXPECT_TRUE(comb.*ToolPeek::sound);
    EXPECT_FLOAT_EQ(comb.*ToolPeek::pitch, 4.0f);

    auto& brush = ToolOf<ToolBrush>(ToolType::Brush);
    Quiet(brush);
    brush.*ToolPeek::affectedCharacter = false;
    Act(brush, {Fresh(), {-0.25f, 0.5f}, {-0.15f, 0.5f}, 0.15f});
    EXPECT_FALSE(brush.*ToolPeek::sound);
    Act(brush, {Fresh(), kAway, kAway + Vec2(0.1f, 0.0f), 5.0f});
    EXPECT_FALSE(brush.*ToolPeek::sound);
    Act(brush, {Fresh(), {-0.25f, 0.5f}, {-0.15f, 0.5f}, 5.0f});
    EXPECT_TRUE(brush.*ToolPeek::sound);
    EXPECT_FLOAT_EQ(brush.*ToolPeek::pitch, 1.5f);
    EXPECT_FALSE(brush.*ToolPeek::affectedHair);
    EXPECT_FALSE(brush.*ToolPeek::affectedCharacter);
}

// An iron hums on every step, its pitch moving toward 1.15 at 8 a second while it changes a strand, toward 0.95 at 6
// once the strands under it are done, and toward 0.7 at 4 over no hair.
TEST_F(ToolCues, AnIronsHumRisesWhileItWorksAndSinksWhenItHasDone) {
    for (Hair* hair : Hairs().hairs) {
        hair->SetHairType(HairTypeEnum::Straight);
        hair->hairTypeFactor = 0.0f;
        hair->wasGrabbedLastFrame = false;
    }
    Game::deltaTime = kFrame;
    const struct {
        ToolType iron;
        Vec2 at;
        float pitch, rate;
    } cases[] = {{ToolType::Straightener, {0.0f, 0.5f}, 0.95f, 6.0f},
                 {ToolType::Curler, {0.0f, 0.5f}, 1.15f, 8.0f},
                 {ToolType::Curler, kAway, 0.7f, 4.0f}};
    for (const auto& [iron, at, pitch, rate] : cases) {
        auto& tool = ToolOf<ToolCurlStraightenFrizz>(iron);
        Quiet(tool);
        tool.*ToolPeek::pitch = 1.0f;
        Act(tool, {Strand(), at, at, 1.0f});
        EXPECT_TRUE(tool.*ToolPeek::sound) << pitch;
        EXPECT_FLOAT_EQ(tool.*ToolPeek::pitch, Lerp(1.0f, pitch, rate * kFrame)) << pitch;
    }
}

// The trimmer's snip and the lotion's sound go on for 20 steps after the last one that cut or grew, however far the
// finger has gone since.
TEST_F(ToolCues, TrimmerAndLotionSoundForTwentyStepsAfterTheLastThatWorked) {
    for (const ToolType type : {ToolType::Trimmer, ToolType::Grow}) {
        SCOPED_TRACE(int(type));
        Tool& tool = *Salon().toolManager->ToolTypeToTool(type);
        Quiet(tool);
        Hair& hair = Fresh(0.5f);
        Act(tool, {hair, {-0.01f, 0.02f}, {0.0f, 0.02f}, 1.0f});
        ASSERT_TRUE(tool.*ToolPeek::sound);
        for (int step = 2; step <= 21; ++step) {
            Act(tool, {hair, kAway, kAway + Vec2(0.1f, 0.0f), 1.0f});
            EXPECT_EQ(tool.*ToolPeek::sound, step <= 20) << step;
        }
    }
}

// A razor that took something off sounds once the finger goes faster than 0.1 m/s, on that step or a later one, and
// then not again until it takes something off again.
TEST_F(ToolCues, ARazorSoundsOnceTheFingerIsFastEnoughAfterItShaved) {
    Tool& razor = *Salon().toolManager->ToolTypeToTool(ToolType::ToolRazorHead);
    Quiet(razor);
    Hair& hair = Fresh();
    Act(razor, {hair, {-0.01f, 0.02f}, {0.0f, 0.02f}, 0.05f});
    EXPECT_FALSE(razor.*ToolPeek::sound);
    EXPECT_TRUE(razor.*ToolPeek::affectedHair);
    EXPECT_LT(hair.length, 1.0f);
    Act(razor, {hair, kAway, kAway + Vec2(0.1f, 0.0f), 0.2f});
    EXPECT_TRUE(razor.*ToolPeek::sound);
    EXPECT_FALSE(razor.*ToolPeek::affectedHair);
    razor.*ToolPeek::sound = false;
    Act(razor, {hair, kAway, kAway + Vec2(0.1f, 0.0f), 0.2f});
    EXPECT_FALSE(razor.*ToolPeek::sound);
}

// The towel sounds, and the character may react, once it rubs a strand faster than 0.002 m/s; the scissors whenever
// they cut; the dryer and the braider on every step, over hair or not, and the shower on every step while it is held.
TEST_F(ToolCues, TowelScissorsDryerBraiderAndShowerSoundWhileTheyWork) {
    auto& towel = ToolOf<ToolTowel>(ToolType::Towel);
    Quiet(towel);
    towel.*ToolPeek::affectedCharacter = false;
    Act(towel, {Fresh(), {-0.001f, 0.5f}, {0.0f, 0.5f}, 0.001f});
    EXPECT_FALSE(towel.*ToolPeek::sound);
    EXPECT_FALSE(towel.*ToolPeek::affectedCharacter);
    Act(towel, {Fresh(), {-0.001f, 0.5f}, {0.0f, 0.5f}, 0.003f});
    EXPECT_TRUE(towel.*ToolPeek::sound);
    EXPECT_TRUE(towel.*ToolPeek::affectedCharacter);

    auto& scissors = ToolOf<ToolCut>(ToolType::Cut);
    Quiet(scissors);
    scissors.ActionStart(&finger, kFrame);
    Act(scissors, {Fresh(), kAway, kAway, 1.0f});
    EXPECT_FALSE(scissors.*ToolPeek::sound);
    Act(scissors, {Fresh(), {-0.1f, 0.3f}, {0.1f, 0.3f}, 1.0f});
    EXPECT_TRUE(scissors.*ToolPeek::sound);
    EXPECT_TRUE(scissors.*ToolPeek::affectedHair);

    auto& shower = ToolOf<ToolShower>(ToolType::Shower);
    shower.showerHandleGrabbed = false;
    for (Tool* tool : {static_cast<Tool*>(&ToolOf<ToolBlowdryier>(ToolType::Blowdryier)),
                       static_cast<Tool*>(&ToolOf<ToolBraider>(ToolType::Braider)), static_cast<Tool*>(&shower)}) {
        Quiet(*tool);
        Act(*tool, {Fresh(), kAway, kAway, 1.0f});
        EXPECT_EQ(tool->*ToolPeek::sound, tool != &shower) << int(tool->type);
    }
    shower.showerHandleGrabbed = true;
    shower.showerHandlePosition = At(Strand(), kAway);
    Act(shower, {Fresh(), kAway, kAway, 1.0f});
    EXPECT_TRUE(shower.*ToolPeek::sound);
    shower.showerHandleGrabbed = false;
}

// The dryer's gusts stand at the finger, 0.3 deep: from farther than 0.2 from the head they come at 8 a second, aimed
// straight at it, and from within 0.2 at 20; the warm air beside them keeps its own rate.
TEST_F(ToolEffects, TheDryersGustsComeFasterCloseToTheHead) {
    auto& dryer = ToolOf<ToolBlowdryier>(ToolType::Blowdryier);
    const auto system = [](const char* name) { return Node::FindInScene(name)->Get<ParticleSystem>(); };
    ParticleSystem& gusts = *system("particles/hair-tools#gusts");
    ParticleSystem& warmAir = *system("particles/hair-tools#warmAir");
    const float warmRate = warmAir.settings.rate;
    const Vec2 head(Sitter().characterReferences->colliders.headCollider->GetNode().Position());
    const struct {
        Vec2 offset;
        float rate;
    } cases[] = {{{0.5f, 0.3f}, 8.0f}, {{-0.21f, 0.0f}, 8.0f}, {{0.0f, -0.19f}, 20.0f}, {{0.1f, 0.1f}, 20.0f}};
    for (const auto& [offset, rate] : cases) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
        const Vec2 finger = head + offset;
        dryer.PositionParticleSystems({finger, 1.0f});
        EXPECT_EQ(gusts.settings.rate, rate);
        EXPECT_EQ(warmAir.settings.rate, warmRate);
        for (ParticleSystem* stream : {&gusts, &warmAir}) {
            EXPECT_EQ(stream->GetNode().Position(), Vec3(finger, 0.3f));
            EXPECT_TRUE(stream->IsEmitting());
        }
        if (rate == 8.0f) {
            const Vec2 aim(gusts.GetNode().Rotation() * kForward);
            EXPECT_NEAR(Distance(aim, Normalized(-offset)), 0.0f, 1e-4f);
        }
    }
}

// The voices of the sound player that started one of a sound's clips since this was made.
class Plays {
public:
    Plays() {
        for (const SASource* source : Node::AllInScene<SASource>()) {
            _before[source] = source->PlayID;
        }
    }
    [[nodiscard]] int Of(const SABase& sound) const {
        return int(std::ranges::count_if(Node::AllInScene<SASource>(), [&](const SASource* source) {
            const auto before = _before.find(source);
            if (before != _before.end() && before->second == source->PlayID) return false;
            const auto clip = source->Source->clip;
            return std::ranges::count(sound.Clips, clip) + std::ranges::count(sound.UnusedClips, clip) > 0;
        }));
    }

private:
    std::map<const SASource*, int> _before;
};

// The dryer's start sound plays at most once in 0.3 s, however quickly strokes follow each other, and its end sound
// only after a stroke whose start sound played.
TEST_F(ToolCues, TheDryersStartSoundWaitsAThirdOfASecondAndItsEndSoundFollowsOnlyIt) {
    auto& dryer = ToolOf<ToolBlowdryier>(ToolType::Blowdryier);
    const auto stroke = [&] {
        const Plays plays;
        dryer.ActionStart(&finger, kFrame);
        const int started = plays.Of(*dryer.blowdryierStartSound);
        dryer.ActionEnd(&finger, kFrame);
        return std::pair(started, plays.Of(*dryer.blowdryierEndSound));
    };
    driver.Run("wait 0.4");
    EXPECT_EQ(stroke(), std::pair(1, 1));
    driver.Run("wait 0.25");
    EXPECT_EQ(stroke(), std::pair(0, 0));
    driver.Run("wait 0.1");
    EXPECT_EQ(stroke(), std::pair(1, 1));
}

// A strand that the razor shaves off sends up one puff of stubble from its root in its root colour; one that it had
// shaved before sends none. The lotion sends one up when it brings a razor-shaved strand back.
TEST_F(ToolCues, ARazorShaveAndTheLotionAfterItEachSendUpOnePuffOfStubble) {
    ParticleSystem& puffs = *Node::FindInScene("particles/hair-tools#stubble")->Get<ParticleSystem>();
    Tool& razor = *Salon().toolManager->ToolTypeToTool(ToolType::ToolRazorHead);
    Tool& lotion = *Salon().toolManager->ToolTypeToTool(ToolType::Grow);
    Hair& hair = Fresh(0.05f);
    hair.isShavedWithRazor = false;
    const Color32 root = hair.hairColor.activeRootColor;
    const auto puffed = [&](Tool& tool) {
        const size_t before = puffs.particles.size();
        tool.ActionMainThread(Act(tool, {hair, {-0.01f, 0.02f}, {0.0f, 0.02f}, 1.0f}));
        return puffs.particles.size() - before;
    };
    EXPECT_EQ(puffed(razor), 1u);
    EXPECT_TRUE(hair.isShavedWithRazor);
    const Color colour = puffs.settings.color;
    EXPECT_EQ(Color32(colour.WithAlpha(1.0f)), Color32(Color(root).WithAlpha(1.0f)));
    EXPECT_EQ(puffed(razor), 0u);
    EXPECT_EQ(puffed(lotion), 1u);
    EXPECT_FALSE(hair.isShavedWithRazor);
    EXPECT_EQ(puffed(lotion), 0u);
}

// The trimmer's buzz swells by 2 a second up to 0.7 while the finger moves, its pitch following its target at 4 a
// second: 0.8 on a step that cut, else 1. While the finger rests it settles toward 0.6, and toward a pitch that
// drifts from where it was up to 0.9 by 2 a second. Each frame's buzz plays what the last frame worked out.
TEST_F(ToolCues, TheTrimmersBuzzSwellsWhileTheFingerMovesAndSettlesWhileItRests) {
    auto& trimmer = ToolOf<ToolTrimmer>(ToolType::Trimmer);
    trimmer.Select(false);
    trimmer.ActionStart(&finger, kFrame);
    const auto buzz = [&](const Tool::ToolAction& action) {
        trimmer.ActionMainThread(action);
        for (const SASource* source : Node::AllInScene<SASource>()) {
            if (source->PlayingLoop && source->CurrentLoop == trimmer.trimmerBuzzSound) {
                return std::pair(source->VolumeMultiplier, source->Source->pitch);
            }
        }
        return std::pair(-1.0f, -1.0f);
    };
    const auto near = [](std::pair<float, float> heard, float volume, float pitch) {
        return std::abs(heard.first - volume) < 1e-5f && std::abs(heard.second - pitch) < 1e-5f;
    };
    const float dt = Time::Delta();
    const Tool::ToolAction cut = Act(trimmer, {Fresh(0.5f), {-0.05f, 0.02f}, {0.0f, 0.02f}, 1.0f});
    Tool::ToolAction still = cut;
    still.prevTouchWorldPos = still.touchWorldPos;

    EXPECT_TRUE(near(buzz(cut), 0.0f, 1.0f));
    float volume = 2.0f * dt, pitch = Lerp(1.0f, 0.8f, 4.0f * dt), resting = 0.8f;
    EXPECT_TRUE(near(buzz(still), volume, pitch));
    for (int frame = 0; frame < 2; ++frame) {
        volume = Lerp(volume, 0.6f, 4.0f * dt);
        pitch = Lerp(pitch, resting, 4.0f * dt);
        resting = std::min(resting + 2.0f * dt, 0.9f);
        EXPECT_TRUE(near(buzz(frame == 0 ? still : cut), volume, pitch)) << frame;
    }
    volume = std::min(volume + 2.0f * dt, 0.7f);
    pitch = Lerp(pitch, 1.0f, 4.0f * dt);
    EXPECT_TRUE(near(buzz(cut), volume, pitch));
}

// The stroke's first cut startles the character a fifth of a second later; a later cut does so a twentieth of a second
// later, only when the finger goes faster than 15 m/s (scissors) or 5 m/s (trimmer), and once the character may make
// a face again. A reaction is seen here as the four seconds in which the character makes no other face.
TEST_F(ToolCues, ACutStartlesTheCharacterAFifthOfASecondAfterTheFirstAndSoonerAfterAFastOne) {
    const ReactionsSubAnimationController& reactions = Sitter().characterAnimationController->reactions;
    for (const auto& [type, startling] : {std::pair(ToolType::Cut, 15.0f), std::pair(ToolType::Trimmer, 5.0f)}) {
        SCOPED_TRACE(int(type));
        Tool& tool = *Salon().toolManager->ToolTypeToTool(type);
        const auto framesUntilStartled = [&](const Tool::ToolAction& action) {
            for (int frame = 1; frame <= 30; ++frame) {
                tool.ActionMainThread(action);
                if (!reactions.CanPlayExpression(Time::Now())) return frame;
                Step();
            }
            return 0;
        };
        const auto cut = [&](float speed) { return Act(tool, {Fresh(), {-0.1f, 0.3f}, {0.05f, 0.3f}, speed}); };
        driver.Run("wait 4.5");
        ASSERT_TRUE(reactions.CanPlayExpression(Time::Now()));
        tool.ActionStart(&finger, kFrame);
        EXPECT_NEAR(framesUntilStartled(cut(1.0f)), 13, 1);
        driver.Run("wait 4.5");
        EXPECT_EQ(framesUntilStartled(cut(startling * 0.9f)), 0);
        EXPECT_NEAR(framesUntilStartled(cut(startling * 1.1f)), 4, 1);
        tool.ActionEnd(&finger, kFrame);
    }
}

// The foam's start sound plays once in a stroke that places foam, at its first placement, and its end sound when that
// stroke ends; a stroke that places none plays neither.
TEST_F(ToolCues, TheFoamSoundsAtTheStartAndEndOfAStrokeThatPlacesFoam) {
    auto& foamer = ToolOf<ToolShavingFoam>(ToolType::ShavingFoam);
    const auto stroke = [&](Vec2 at) {
        const Plays plays;
        foamer.ActionStart(&finger, kFrame);
        for (int step = 0; step < 3; ++step) {
            Hair& hair = Fresh();
            foamer.ActionMainThread(Act(foamer, {hair, at - Vec2(0.0f, 0.11f), at, 1.0f}));
            hair.EffectsUpdate();
        }
        const int started = plays.Of(*foamer.foamActionStartSound);
        foamer.ActionEnd(&finger, kFrame);
        return std::pair(started, plays.Of(*foamer.foamActionEndSound));
    };
    EXPECT_EQ(stroke({0.0f, 0.5f}), std::pair(1, 1));
    EXPECT_EQ(stroke(kAway), std::pair(0, 0));
}

// The razor wipes the face's stubble under the finger unless the root of a standing front strand lies near: within
// 0.1 of the previous touch once its part along the path, taken as it is and not made a unit, is taken away.
TEST_F(ToolCues, TheRazorWipesTheStubbleOnlyWhereNoStandingStrandsRootIsNear) {
    Tool& razor = *Salon().toolManager->ToolTypeToTool(ToolType::ToolRazorHead);
    Hair& hair = Fresh();
    hair.isBackHair = false;
    for (Hair* other : Hairs().hairs) {
        if (other != &hair) other->isShavedWithRazor = true;
    }
    const struct {
        Vec2 from, to;
        bool wipes;
    } cases[] = {{{0.0f, 0.05f}, {0.0f, 0.05f}, false},
                 {{0.0f, 0.15f}, {0.0f, 0.15f}, true},
                 {{-0.05f, 0.05f}, {0.05f, 0.05f}, false},
                 {{-0.3f, 0.05f}, {0.0f, 0.05f}, true}};
    for (const auto& [from, to, wipes] : cases) {
        SCOPED_TRACE(testing::Message() << from.x << ", " << from.y << " to " << to.x << ", " << to.y);
        razor.*ToolPeek::affectedCharacter = false;
        razor.ActionMainThread(ActionOf({hair, from, to, 1.0f}));
        EXPECT_EQ(razor.*ToolPeek::affectedCharacter, wipes);
    }
    hair.customLineRenderer->isInvisible = true;
    razor.*ToolPeek::affectedCharacter = false;
    razor.ActionMainThread(ActionOf({hair, {0.0f, 0.05f}, {0.0f, 0.05f}, 1.0f}));
    EXPECT_TRUE(razor.*ToolPeek::affectedCharacter) << "a hidden strand guards nothing";
}

// The braider takes the strand nearest to the finger once one comes within its reach, and keeps that one for the
// rest of the stroke, wherever the finger goes.
TEST_F(ToolCues, TheBraiderKeepsTheFirstStrandThatItTakesForTheWholeStroke) {
    auto& braider = ToolOf<ToolBraider>(ToolType::Braider);
    const auto braiding = [] {
        std::vector<Hair*> found;
        std::ranges::copy_if(Hairs().hairs, std::back_inserter(found),
                             [](const Hair* hair) { return hair->braidHair; });
        return found;
    };
    for (Hair* hair : Hairs().hairs) {
        hair->braidHair = false;
    }
    braider.ActionStart(&finger, kFrame);
    finger.FramesDown = 5;
    Hair& first = Fresh();
    Act(braider, {first, kAway, kAway, 1.0f});
    EXPECT_TRUE(braiding().empty());

    Act(braider, {first, {0.0f, 0.5f}, {0.0f, 0.5f}, 1.0f});
    const std::vector<Hair*> taken = braiding();
    ASSERT_EQ(taken.size(), 1u);
    Hair& held = *taken[0];
    EXPECT_LT(Distance(Vec2(At(held, held.hairpoints[2].p)), Vec2(At(first, {0.0f, 0.5f}))), 0.2f);
    EXPECT_EQ(held.touchDownFrames, 5);

    Hair& far = **std::ranges::max_element(Hairs().hairs, {}, [&](const Hair* hair) {
        return hair->isVisuallyRemoved ? 0.0f : Distance(hair->trans.position, held.trans.position);
    });
    finger.FramesDown = 6;
    const Tool::ToolAction there = Act(braider, {far, {0.0f, 0.1f}, {0.0f, 0.1f}, 1.0f});
    EXPECT_EQ(braiding(), taken);
    EXPECT_EQ(held.touchDownFrames, 6);
    EXPECT_EQ(held.braidTouchWorldPos, there.touchWorldPos);
    braider.ActionEnd(&finger, kFrame);
}

// A foam step that places foam sounds its dab, but not within 0.15 s of the last dab.
TEST_F(ToolCues, TheFoamDabsAtMostOnceInFifteenHundredthsOfASecond) {
    auto& foamer = ToolOf<ToolShavingFoam>(ToolType::ShavingFoam);
    ASSERT_TRUE(foamer.toolActionSound);
    foamer.ActionStart(&finger, kFrame);
    const float start = Game::time + 10.0f;
    const struct {
        float after, at;
        bool dabs;
    } steps[] = {{0.0f, 0.3f, true}, {0.1f, 0.45f, false}, {0.2f, 0.6f, true}};
    for (const auto& [after, at, dabs] : steps) {
        SCOPED_TRACE(after);
        Quiet(foamer);
        foamer.*ToolPeek::affectedCharacter = false;
        Tool::ToolAction action = ActionOf({Fresh(), {0.0f, at - 0.11f}, {0.0f, at}, 1.0f});
        action.time = start + after;
        foamer.Action(action);
        EXPECT_TRUE(foamer.*ToolPeek::affectedCharacter) << "foam was placed";
        EXPECT_EQ(foamer.*ToolPeek::sound, dabs);
        for (Hair* hair : Hairs().hairs) {
            hair->EffectsUpdate();
        }
    }
}

// The scissors snip at most every 0.15 s, the razors scrape at most every 0.05 s.
TEST_F(ToolCues, SnipsAndScrapesKeepTheirGaps) {
    for (const auto& [type, gap] : {std::pair(ToolType::Cut, 0.15f), std::pair(ToolType::ToolRazorHead, 0.05f),
                                    std::pair(ToolType::Razor, 0.05f)}) {
        Tool& tool = *Salon().toolManager->ToolTypeToTool(type);
        tool.Select(false);
        EXPECT_FLOAT_EQ(tool.*ToolPeek::oneShotGap, gap) << int(type);
        tool.Deselect();
    }
}

// The lotion paints the eyebrows back only where the finger's ray meets one of them, and only inside the eyebrows.
TEST_F(ToolCues, TheLotionPaintsEyebrowsOnlyWhereTheFingerMeetsOne) {
    auto& lotion = ToolOf<ToolGrow>(ToolType::Grow);
    ASSERT_TRUE(lotion.eyebrowGrowBrushSettings);
    PaintingManager& painting = *Salon().paintingManager;
    const Camera& camera = *Salon().cameraManager->mainCamera;
    const std::vector<Collider*> eyebrows =
        Sitter().characterReferences->colliders.GetColliders(BodyCollider::BodyColliderType::Eyebrow);
    ASSERT_FALSE(eyebrows.empty());
    const Tool::ToolAction action = ActionOf({Fresh(), kAway, kAway, 1.0f});

    finger.Position = {1.0f, 1.0f};
    lotion.ActionMainThread(action);
    EXPECT_NE(painting.GetMask(*lotion.eyebrowGrowBrushSettings), PaintMaskAreaType::Eyebrow);
    finger.Position = Vec2(camera.WorldToScreen(eyebrows[0]->WorldBounds().center));
    lotion.ActionMainThread(action);
    EXPECT_EQ(painting.GetMask(*lotion.eyebrowGrowBrushSettings), PaintMaskAreaType::Eyebrow);
    lotion.ActionEnd(&finger, kFrame);
}

// Each braiding step keeps the braiding loop of the active kind's size going for 0.2 s more, on the braider's ticks.
TEST_F(ToolCues, TheBraidingLoopGoesOnAFifthOfASecondAfterTheLastBraidingStep) {
    auto& braider = ToolOf<ToolBraider>(ToolType::Braider);
    const bool big = braider.activeBraidType.IsBig();
    const auto& loop = big ? braider.braidBigLoopSound : braider.braidSmallLoopSound;
    const auto& otherLoop = big ? braider.braidSmallLoopSound : braider.braidBigLoopSound;
    const auto keptUp = [](const std::shared_ptr<SALoop>& sound) {
        return std::ranges::any_of(Node::AllInScene<SASource>(), [&](const SASource* source) {
            return source->PlayingLoop && source->CurrentLoop == sound && source->LastLoopTime == Time::Now();
        });
    };
    braider.ActionStart(&finger, kFrame);
    Act(braider, {Fresh(), {0.0f, 0.5f}, {0.0f, 0.5f}, 1.0f});
    int ticks = 0;
    for (int frame = 0; frame < 30; ++frame) {
        braider.Tick();
        EXPECT_FALSE(keptUp(otherLoop));
        if (keptUp(loop)) {
            EXPECT_EQ(ticks, frame) << "the loop stops once";
            ++ticks;
        }
        Step();
    }
    EXPECT_NEAR(ticks, 12, 1);
    braider.ActionEnd(&finger, kFrame);
}

// Held over the head, the shower closes the lashes of the eye on its side, those within 0.2 across, by 0.25 a second.
TEST_F(ToolCues, TheShowerClosesTheEyeOnItsSide) {
    auto& shower = ToolOf<ToolShower>(ToolType::Shower);
    CharacterEyes& eyes = *Sitter().characterEyes;
    for (Eyelash* lash : eyes.Eyelashes()) {
        for (EyelashJoint& joint : lash->eyelashLengthJoints) {
            joint.lengthTarget = 1.0f;
        }
    }
    const float leftEye = eyes.upperLeftEyelash.attachmentTarget->Position().x;
    const float rightEye = eyes.upperRightEyelash.attachmentTarget->Position().x;
    const float side = leftEye < rightEye ? -1.0f : 1.0f;  // from the left eye away from the other
    shower.showerHandleGrabbed = true;
    shower.showerHandlePosition = {leftEye + side * 0.15f, 2.5f, 0.0f};
    Game::deltaTime = kFrame;
    shower.ActionMainThread(ActionOf({Fresh(), kAway, kAway, 1.0f}));
    shower.showerHandleGrabbed = false;
    for (const Eyelash* lash : eyes.Eyelashes()) {
        const bool left = lash == &eyes.upperLeftEyelash || lash == &eyes.lowerLeftEyelash;
        for (const EyelashJoint& joint : lash->eyelashLengthJoints) {
            EXPECT_FLOAT_EQ(joint.lengthTarget, left ? 1.0f - 0.25f * kFrame : 1.0f);
        }
    }
}

}  // namespace
