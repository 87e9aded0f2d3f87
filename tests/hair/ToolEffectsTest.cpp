#include "SalonHairTest.h"
#include "accessories/Accessory.h"
#include "character/parts/CharacterAccessories.h"
#include "character/record/SerializedCharacterAccessories.h"
#include "core/game/AnimationCurveManager.h"
#include "hair/blobs/HairAttachedParticle.h"
#include "hair/cut/HairCutoff.h"
#include "hair/tools/Strand.h"
#include "hair/tools/combing/ToolBrush.h"
#include "hair/tools/combing/ToolComb.h"
#include "hair/tools/cutting/ToolCut.h"
#include "hair/tools/cutting/ToolTrimmer.h"
#include "hair/tools/styling/ToolBand.h"
#include "hair/tools/styling/ToolBraider.h"
#include "hair/tools/styling/ToolCurlStraightenFrizz.h"
#include "hair/tools/washing/ToolBlowdryier.h"
#include "hair/tools/washing/ToolShower.h"
#include "hair/tools/washing/ToolTowel.h"
#include "hair/types/HairTypeManager.h"
#include "salon/tools/ToolManager.h"
#include "scenes/hair/HairServices.h"

// What each hair tool leaves on a strand: how far and which way it moves it, what it keeps when let go, and where its
// pieces go. Strands are stood straight up their own plane first, so that every number can be worked out by hand.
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

    Hair& dragged = Strand();
    dragged.touchDownFrames = 30;
    braider.Braid({0.1f, 0.5f}, {0.0f, 0.5f}, dragged, kFrame);
    for (size_t i = 1; i < dragged.hairpoints.size(); ++i) {
        EXPECT_GT(dragged.hairpoints[i].p.x, 0.0f) << i;
    }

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

}  // namespace
