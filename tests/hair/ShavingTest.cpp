#include <set>

#include "core/game/AnimationCurveManager.h"
#include "hair/SalonHairTest.h"
#include "hair/blobs/HairAttachedParticle.h"
#include "hair/tools/Strand.h"
#include "hair/tools/cutting/ToolCut.h"
#include "hair/tools/shaving/ToolGrow.h"
#include "hair/tools/shaving/ToolRazor.h"
#include "salon/tools/ToolManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ShavingTest : public SalonHairTest {
protected:
    template <class T>
    static T& ToolOf(ToolType type) {
        return dynamic_cast<T&>(*Salon().toolManager->ToolTypeToTool(type));
    }
    static Vec3 At(const Hair& hair, float x, float y) { return Strand::ToWorld(hair, {x, y}); }
    static Tool::ToolAction ActionAt(const Vec3& touch, float time, const Vec3& previous = {}) {
        Tool::ToolAction action;
        action.touchWorldPos = touch;
        action.prevTouchWorldPos = previous == Vec3() ? touch : previous;
        action.deltaTime = kFrame;
        action.time = time;
        return action;
    }
};

// Tells whether the lotion's last step would have the character react at the stroke's end.
class LotionProbe : public ToolGrow {
public:
    [[nodiscard]] bool WillReact() const { return _didAffectCharacter; }
};

TEST_F(ShavingTest, LotionGrowsAStrandByItsCurveAndItsOwnShareAndStartsAgainOnANewTouch) {
    auto& lotion = ToolOf<ToolGrow>(ToolType::Grow);
    Hair& hair = Strand(0.3f);
    hair.uniqueRandom01 = 0.6f;
    const Curve& spurt = AnimationCurveManager::Instance()->growAnimateLengthCurve;
    const float start = 100.0f;
    const auto stepAt = [&](float age) {
        const float before = hair.length;
        lotion.Action(ActionAt(At(hair, 0.0f, -0.05f), start + age));
        return hair.length - before;
    };
    for (const float age : {0.0f, 0.1f, 0.2f, 0.4f}) {
        EXPECT_NEAR(stepAt(age), (spurt.Evaluate(age) + 0.6f) * 0.85f * kFrame, 1e-6f) << age;
    }
    EXPECT_NEAR(stepAt(spurt.Duration() + 1.0f), 1.6f * 0.85f * kFrame, 1e-6f);
    EXPECT_NE(spurt.Evaluate(0.0f), 1.0f);

    // Off the strand for a step, and its spurt begins again.
    lotion.Action(ActionAt(At(hair, 3.0f, 3.0f), start + 10.0f));
    EXPECT_EQ(hair.hairGrowStartAnimationTime, -1.0f);
    EXPECT_NEAR(stepAt(10.1f), (spurt.Evaluate(0.0f) + 0.6f) * 0.85f * kFrame, 1e-6f);
}

// Distances straight down from the root, or across from the tip, which counts as 0.02 nearer for each point above the
// root.
TEST_F(ShavingTest, LotionReachesFartherOnceItHasHoldOfAStrandAndLessOnAMustache) {
    auto& lotion = ToolOf<ToolGrow>(ToolType::Grow);
    const struct {
        bool mustache, held, tip;
        float distance;
        bool reached;
    } cases[] = {
        {false, false, false, 0.11f, true}, {false, false, false, 0.13f, false}, {false, true, false, 0.47f, true},
        {false, true, false, 0.49f, false}, {true, false, false, 0.025f, true},  {true, false, false, 0.035f, false},
        {true, true, false, 0.115f, true},  {true, true, false, 0.125f, false},  {false, false, true, 0.17f, true},
        {false, false, true, 0.19f, false}, {true, false, true, 0.085f, true},   {true, false, true, 0.095f, false}};
    for (const auto& [mustache, held, tip, distance, reached] : cases) {
        Hair& hair = Strand(0.3f);
        hair.isMustache = mustache;
        hair.wasGrabbedLastFrame = held;
        const Vec2 touch = tip ? hair.hairpoints.back().p + Vec2(distance, 0.0f) : Vec2(0.0f, -distance);
        const ToolGrow::Growth growth = lotion.Grow(At(hair, touch.x, touch.y), hair, kFrame);
        EXPECT_EQ(growth == ToolGrow::Growth::Grown, reached) << mustache << held << tip << distance;
        EXPECT_EQ(hair.length > 0.3f, reached);
        EXPECT_EQ(hair.wasGrabbedLastFrame, held || reached);
        hair.isMustache = false;
    }
}

TEST_F(ShavingTest, LotionBringsAShavedStrandBackAsStubbleAndBouncesAFullOne) {
    auto& lotion = ToolOf<ToolGrow>(ToolType::Grow);
    Hair& hair = Strand(0.08f);
    hair.isVisuallyRemoved = hair.isShavedWithRazor = true;
    hair.customLineRenderer->isInvisible = true;
    hair.shaveFactor = 0.5f;
    ASSERT_EQ(lotion.Grow(At(hair, 0.0f, 0.0f), hair, kFrame), ToolGrow::Growth::Grown);
    EXPECT_FLOAT_EQ(hair.shaveFactor, 0.58f);
    // 0.007 at once, and 0.005 in the first of its sprouting frames, which goes by at once.
    EXPECT_FLOAT_EQ(hair.length, 0.092f);
    EXPECT_FALSE(hair.isVisuallyRemoved || hair.isShavedWithRazor || hair.customLineRenderer->isInvisible);
    EXPECT_TRUE(hair.showStubble);
    EXPECT_EQ(hair.growFrame, 9);

    // The last share of stubble takes back a little of the length.
    hair.isVisuallyRemoved = true;
    hair.shaveFactor = 0.95f;
    lotion.Grow(At(hair, 0.0f, 0.0f), hair, kFrame);
    EXPECT_NEAR(hair.length, 0.092f + 0.007f - 0.03f + 0.005f, 1e-6f);

    Hair& full = Strand(0.5f);
    full.length = full.maxLength();
    full.growFrame = 0;
    full.hairGrowStartAnimationTime = 3.0f;
    EXPECT_EQ(lotion.Grow(At(full, 0.0f, 0.0f), full, kFrame), ToolGrow::Growth::AtMaximum);
    EXPECT_EQ(full.length, full.maxLength());
    EXPECT_EQ(full.hairGrowStartAnimationTime, -1.0f);
}

// The eyebrows grow back as paint; their strands only tell that something grew.
TEST_F(ShavingTest, BothLotionsTakeTheEyebrowStrandsWhichStayHidden) {
    Hair& eyebrow = **std::ranges::find(Hairs().hairs, HairLocationType::Eyebrows, &Hair::locationType);
    for (const ToolType type : {ToolType::Grow, ToolType::BeardGrowingLotion}) {
        auto& lotion = ToolOf<ToolGrow>(type);
        eyebrow.wasGrabbedLastFrame = false;
        eyebrow.isShavedWithRazor = true;
        lotion.Action(ActionAt(eyebrow.trans.position, 50.0f));
        EXPECT_TRUE(eyebrow.wasGrabbedLastFrame) << int(type);
        EXPECT_FALSE(eyebrow.isShavedWithRazor);
        EXPECT_TRUE(eyebrow.isVisuallyRemoved && eyebrow.customLineRenderer->isInvisible);
        EXPECT_EQ(eyebrow.length, 0.0f);
    }
}

TEST_F(ShavingTest, LotionRubbedWhereNoStrandIsStillMakesTheCharacterReact) {
    LotionProbe& lotion = Node::Create("Lotion").Add<LotionProbe>();
    lotion.type = ToolType::Grow;
    lotion.Setup(&Sitter());
    lotion.Action(ActionAt({40.0f, 40.0f, -1.0f}, 50.0f));
    EXPECT_TRUE(lotion.WillReact());
}

// Tells whether the razor's last step left its stroke sound due.
class RazorProbe : public ToolRazor {
public:
    [[nodiscard]] bool SoundDue() const { return _triggerActionSound; }
};

// A shave is heard once the finger moves faster than 0.1 a second; a slower one is kept until a step is fast enough.
TEST_F(ShavingTest, ARazorIsHeardOnlyOnceTheFingerMovesFasterThanATenthASecond) {
    RazorProbe& razor = Node::Create("Razor").Add<RazorProbe>();
    razor.type = ToolType::ToolRazorHead;
    razor.Setup(&Sitter());
    Hair& hair = Strand(1.0f);
    const Vec3 touch = At(hair, 0.04f, 0.0f);
    for (const auto& [speed, heard] : {std::pair(0.0f, false), std::pair(0.09f, false), std::pair(0.11f, true)}) {
        razor.Action(ActionAt(touch, 50.0f, touch - Vec3(speed * kFrame, 0.0f, 0.0f)));
        EXPECT_EQ(razor.SoundDue(), heard) << speed << " a second";
    }
}

// A dry razor takes 0.049 off a strand once a stroke, and shaves it off at its root once it is short; with foam it
// reaches four times as far, shaves at the root at once and cuts higher up where the finger crosses.
TEST_F(ShavingTest, ARazorNibblesShavesOrCutsByLengthFoamAndWhereItTouches) {
    auto& razor = ToolOf<ToolRazor>(ToolType::ToolRazorHead);
    const struct {
        float length;
        bool foam;
        Vec2 touch, from;
        bool touched;
        float lengthLeft;  // below 0: cut at the crossing, so shorter than before
        bool shaved;
    } cases[] = {
        {1.0f, false, {0.04f, 0.0f}, {0.04f, 0.0f}, true, 0.951f, false},
        {1.0f, false, {0.06f, 0.0f}, {0.06f, 0.0f}, false, 1.0f, false},
        {0.2f, false, {0.0f, 0.0f}, {0.0f, 0.0f}, true, 0.151f, false},
        {0.1f, false, {0.0f, 0.0f}, {0.0f, 0.0f}, true, 0.07f, false},
        {0.07f, false, {0.0f, 0.0f}, {0.0f, 0.0f}, true, 0.08f, true},
        {1.0f, true, {0.15f, -0.1f}, {0.15f, -0.1f}, true, 0.08f, true},
        {1.0f, true, {0.25f, 0.0f}, {0.25f, 0.0f}, false, 1.0f, false},
        {1.0f, true, {0.1f, 0.3f}, {-0.1f, 0.3f}, true, 0.08f, true},
        {1.0f, true, {0.1f, 0.6f}, {-0.1f, 0.6f}, true, -1.0f, false},
    };
    for (const auto& [length, foam, touch, from, touched, lengthLeft, shaved] : cases) {
        Hair& hair = Strand(length);
        hair.LimitLength(1.0f);
        hair.wetFactor = 0.5f;
        hair.isVisuallyRemoved = hair.isShavedWithRazor = hair.customLineRenderer->isInvisible = false;
        hair.showStubble = true;
        hair.wasGrabbedLastFrame = false;
        ToolCut::ResetCutoffs();
        const std::string label = std::to_string(length) + (foam ? " foamed at " : " at ") + std::to_string(touch.y);
        // A crossing cut leaves the length up to the ribbon point nearest the finger: (j + 1) / 18 of it.
        const auto& ribbon = hair.customLineRenderer->points;
        const auto nearest = std::ranges::min_element(
            ribbon, {}, [&](const CustomLineVertex& point) { return Distance(Vec2(point.position), touch); });
        const float crossingCut = float(nearest - ribbon.begin() + 1) * length / float(ribbon.size());
        EXPECT_EQ(razor.Razor(At(hair, touch.x, touch.y), At(hair, from.x, from.y), hair, kFrame, foam), touched)
            << label;
        if (lengthLeft < 0.0f) {
            EXPECT_NEAR(hair.length, crossingCut, 1e-5f) << label;
            EXPECT_LT(hair.length, length) << label;
        } else {
            EXPECT_NEAR(hair.length, lengthLeft, 1e-5f) << label;
        }
        EXPECT_EQ(hair.isVisuallyRemoved, shaved) << label;
        EXPECT_EQ(hair.isShavedWithRazor && hair.customLineRenderer->isInvisible && !hair.showStubble, shaved);
        if (lengthLeft < 0.0f) continue;
        EXPECT_EQ(hair.wetFactor, shaved || (touched && lengthLeft < 0.08f) ? 0.0f : 0.5f) << label;
    }
}

// At 1/60 s a frame this stroke moves the finger 0.04 m a step, so the foam comes down each third step, three blobs at
// a time, all along the path; held slow, it comes down each tenth of a second.
TEST_F(ShavingTest, AFoamStrokePlacesThreeBlobsEachTenthOfAMetreOrOfASecond) {
    const std::string chin = " 0.32,0.53 0.5,0.575 0.68,0.53 0.5,0.56 0.32,0.51";
    driver.Run("station Beard; tool BeardGrowingLotion; stroke 0.5" + chin + "; wait 2; tool ShavingFoam");
    Step(0);
    for (const auto& [frames, apart] : {std::pair(15, 3), std::pair(60, 7)}) {
        const auto placed = [] {
            int count = 0;
            for (const Hair* hair : Hairs().hairs) {
                count += int(hair->attachedParticles.size()) + int(hair->particleInfo != nullptr);
            }
            return count;
        };
        const int before = placed();
        std::set<const HairAttachedParticle*> old;
        for (const Hair* hair : Hairs().hairs) {
            old.insert(hair->attachedParticles.begin(), hair->attachedParticles.end());
        }
        std::vector<int> steps;  // in which blobs came down, and how many
        driver.Down(1, {0.32f, 0.53f});
        for (int frame = 0; frame < frames; ++frame) {
            const int last = placed();
            driver.Move(1, {0.32f + 0.36f * float(frame + 1) / float(frames), 0.53f});
            Step(0);
            if (placed() == last) continue;
            EXPECT_EQ(placed() - last, 3) << frames << " frames, step " << frame;
            steps.push_back(frame);
        }
        driver.Up(1);
        Step();
        ASSERT_GE(steps.size(), 2u);
        EXPECT_EQ(steps[0], 0) << "the first step foams at once";
        for (size_t i = 1; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i] - steps[i - 1], apart) << frames;
        }
        EXPECT_EQ(placed() - before, 3 * int(steps.size()));
        std::vector<float> where;
        for (const Hair* hair : Hairs().hairs) {
            for (const HairAttachedParticle* blob : hair->attachedParticles) {
                if (!old.contains(blob)) where.push_back(blob->position.x);
            }
        }
        EXPECT_GT(std::ranges::max(where) - std::ranges::min(where), 0.45f) << frames;
        Step(70);
    }
}

}  // namespace
