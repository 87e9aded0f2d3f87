/*
 * Checks the small helpers for numbers, lists, colours, text, springs, curves and nodes, mostly at
 * their edges. The first tests call plain functions and need no engine. The last two build nodes,
 * and the one for the trigger area runs frames as well, so they use the engine's fixture.
 */
#include "core/util/Utils.h"

#include "core/util/MathExtensions.h"
#include "core/util/NodeExtensions.h"
#include "core/util/Spring.h"
#include "core/util/TextUtils.h"
#include "core/util/TriggerArea.h"
#include "core/util/VectorCurves.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace {

TEST(Utils, SoftClampsEaseIntoTheirBounds) {
    const Vec2 bounds(0.0f, 10.0f);
    EXPECT_FLOAT_EQ(Utils::SoftClampDelta(5, 2, bounds, 1), 7.0f);
    // Near a bound less of the step gets through: from 9, a step of 1.5 leads to 9.5, and one of 3
    // leads nowhere.
    EXPECT_FLOAT_EQ(Utils::SoftClampDelta(9, 1.5f, bounds, 1), 9.5f);
    EXPECT_FLOAT_EQ(Utils::SoftClampDelta(9, 3, bounds, 1), 9.0f);
    EXPECT_FLOAT_EQ(Utils::SoftClampPositional(5, bounds, {1, 2}), 5.0f);
    // The bounds have margins of their own, 1 below and 2 above. A value on the bound itself still
    // ends up inside it: 0 becomes about 0.37, and 10 about 9.26.
    EXPECT_FLOAT_EQ(Utils::SoftClampPositional(0, bounds, {1, 2}), std::exp(-1.0f));
    EXPECT_FLOAT_EQ(Utils::SoftClampPositional(10, bounds, {1, 2}), 10 - 2 * std::exp(-1.0f));
    // Half of the 4.5 from 5 to 9.5 gets through: 5 + 2.25.
    EXPECT_FLOAT_EQ(Utils::SoftClamp(5, 9.5f, bounds, 1), 7.25f);
}

TEST(Utils, NumbersKeepTheirOddEdges) {
    // For whole numbers the upper bound is excluded, as for an index: 5 in a range of 0 to 5 gives
    // 4. The float version takes its bounds in either order.
    EXPECT_EQ(Utils::Clamp(5, 0, 5), 4);
    EXPECT_EQ(Utils::Clamp(9.0f, 5.0f, 0.0f), 5.0f);
    // The result takes the sign of the divisor, where the % operator would give -1.
    EXPECT_EQ(Utils::Mod(-1, 3), 2);
    EXPECT_EQ(Utils::Mod(-1.0f, 3.0f), 2.0f);
    // The signs count, so -9 is the smallest here, and of the two equal axes the last one wins.
    EXPECT_EQ(Utils::GetLonguestAxis(Vec3(-9, 1, 1)), 2);
    EXPECT_EQ(Vector2Extensions::GetRangeStatus({2, 5}, 5), 1);
    // 0.02 * 255 is 5.1, which is cut to 5 and written with a leading zero.
    EXPECT_EQ(ColorExtensions::RGBAToHex({0.02f, 1, 0, 1}), "#05FF00FF");

    Random::Seed(1);
    float sum = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        sum += Utils::RandomSign();
    }
    // Evenly picked values of -1 and 1 would average about 0, so the mean of 0.5 tells that this
    // function does not return those. The fixed seed makes every run the same.
    EXPECT_NEAR(sum / 4000, 0.5f, 0.05f);
}

TEST(Utils, AShuffleStaysInItsRange) {
    Random::Seed(1);
    const std::vector<int> ordered = Utils::PopulateIndexArray(20);
    std::vector<int> list = ordered;
    // Only the entries from 1 to 18 may move. The first and the last are checked below.
    Utils::ShuffleList(list, 1, 18);
    EXPECT_NE(list, ordered);
    EXPECT_TRUE(std::ranges::is_permutation(list, ordered));
    EXPECT_EQ(list.front(), 0);
    EXPECT_EQ(list.back(), 19);
}

TEST(Utils, SegmentsEndAtTheirEnds) {
    EXPECT_FLOAT_EQ(Utils::SegmentToPointDistance({0, 0}, {4, 0}, {2, 3}), 3.0f);
    // The point lies past the end, so the distance is taken to (4, 0): 4 across and 3 up give 5. A
    // segment without length counts as a point.
    EXPECT_FLOAT_EQ(Utils::SegmentToPointDistance({0, 0}, {4, 0}, {8, 3}), 5.0f);
    EXPECT_FLOAT_EQ(Utils::SegmentToPointDistance({0, 0}, {0, 0}, {-4, 3}), 5.0f);
}

// The blend's keys come in time order, not in the order they were gathered: a gradient is read from keys so sorted.
TEST(Utils, BlendedGradientsHaveTheKeysOfBoth) {
    const Gradient a{kBlack, kBlack};
    Gradient b{kWhite, kWhite};
    b.colorKeys.insert(b.colorKeys.begin() + 1, {Color(1, 0, 0), 0.5f});
    b.alphaKeys.insert(b.alphaKeys.begin() + 1, {1.0f, 0.25f});
    const Gradient blend = Utils::Gradient::LerpNoAlpha(a, b, 0.5f);
    // The colour keys lie at 0, 0.5 and 1, and times found in both gradients are not doubled. With
    // alpha blended too, its key at 0.25 makes a fourth.
    EXPECT_EQ(blend.colorKeys.size(), 3u);
    EXPECT_EQ(blend.Evaluate(0.5f), Color(0.5f, 0, 0));
    EXPECT_EQ(Utils::Gradient::Lerp(a, b, 0.5f).colorKeys.size(), 4u);
}

TEST(Utils, DigestsIgnoreCaseAndMissingKeysAreNamed) {
    EXPECT_TRUE(MD5Utils::VerifyMd5Hash("abc", "900150983CD24FB0D6963F7D28E17F72"));
    // The first half of a right digest is not enough.
    EXPECT_FALSE(MD5Utils::VerifyMd5Hash("abc", "900150983cd24fb0"));
    try {
        JsonTokenExtensions::RequiredValue<int>(Json::Object({{"a", 1}}), "b");
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_STREQ(error.what(), R"(Missing key b in token {"a":1})");
    }
}

TEST(Spring, StepsLimitsItsSpeedAndRests) {
    FloatSpring spring;
    EXPECT_FLOAT_EQ(spring.Update(1.0f, 0.01f), 0.01f);
    EXPECT_TRUE(spring.IsAnimating());
    // With false the spring does not travel: it is at the target at once, and at rest.
    spring.SetTarget(5.0f, false);
    EXPECT_EQ(spring.value, 5.0f);
    EXPECT_FALSE(spring.IsAnimating());

    Vector2Spring slow;
    slow.maxSpeed = 2.0f;
    slow.Update({300, 400}, 0.01f);
    // The limit holds for the length of the velocity, not for each axis. (300, 400) points along
    // (0.6, 0.8), which times 2 gives (1.2, 1.6).
    EXPECT_NEAR(Distance(slow.velocity, {1.2f, 1.6f}), 0.0f, 1e-5f);
}

TEST(VectorCurves, FlipMarkedAxesAndNormaliseByTheLongest) {
    const auto curve = Vector2AnimationCurve::FromJson(Json::Parse(
        R"({"x": {"linear": [[0, 0], [1, 1]]}, "y": {"linear": [[0, 0], [4, 8]]}, "alternateSignY": true})"));
    // The longer axis lasts 4, so 0.5 means time 2. There x has been holding its last value, 1,
    // and y is at 4. The negative sign flips y alone, as only y is marked for it.
    EXPECT_EQ(curve.EvaluateNormalized(0.5f, -1.0f), Vec2(1, -4));
    EXPECT_EQ(curve.EvaluateNormalized(1.5f), Vec2(1, 8));

    float time = 0.0f;
    EXPECT_TRUE(AnimationCurveExtensions::FindFirstTimeOfValue(curve.y, 4.0f, time));
    EXPECT_FLOAT_EQ(time, 2.0f);
    // The value 8 is reached only at the very last key, and the search does not report it.
    EXPECT_FALSE(AnimationCurveExtensions::FindFirstTimeOfValue(curve.y, 8.0f, time));
}

TEST(VectorCurves, ARotationAtAnEndlessTimeHoldsAtTheEndItRunsTo) {
    // Asked before anything has measured the curve: twice its length, measured then, and not twice an unknown one.
    const auto turn =
        QuaternionAnimationCurve::FromJson(Json::Parse(R"({"x": {"linear": [[0, 0], [1, 90]]}, "y": []})"));
    const auto near = [](const Quat& a, const Vec3& euler) {
        // A quaternion and its negative are the same rotation, so only the size of the product
        // counts.
        return std::abs(glm::dot(a, FromEuler(euler))) > 0.9999f;
    };
    EXPECT_TRUE(near(turn.Evaluate(kInfinity), {90, 0, 0}));
    EXPECT_TRUE(near(turn.Evaluate(-kInfinity), {0, 0, 0}));
    // No axis is marked as changing its sign, so the negative sign has no effect.
    EXPECT_TRUE(near(turn.Evaluate(0.5f, -1.0f), {45, 0, 0}));
    EXPECT_FLOAT_EQ(turn.GetDuration(), 1.0f);
}

TEST(VectorCurves, ANormalizedCurveReadsItsAxesThroughItsTimeCurveAndKeepsItsFirstLength) {
    auto curve = NormalizedVector2AnimationCurve::FromJson(
        Json::Parse(R"({"timeCurve": {"linear": [[0, 0], [2, 1]]}, "x": {"linear": [[0, 0], [1, 10]]}, "y": 3})"));
    // At time 1 the time curve gives 0.5, where x is 5. The plain number 3 serves as a constant
    // curve, and z repeats x.
    EXPECT_EQ(curve.EvaluateXYX(1.0f), Vec3(5, 3, 5));
    EXPECT_FLOAT_EQ(curve.Duration(), 2.0f);
    curve.timeCurve.keys.back().time = 4.0f;
    // The last key now lies at 4, but the length measured before is kept.
    EXPECT_FLOAT_EQ(curve.Duration(), 2.0f);
}

using SceneUtilsTest = EngineTest;

TEST_F(SceneUtilsTest, SearchesGoDepthFirst) {
    Node& top = Node::Create("bone0");
    Node& deep = top.AddChild("arm").AddChild("bone1");
    Node& shallow = top.AddChild("bone2");
    // The pattern may match any part of a name. The top node's name fits too but is not listed,
    // and bone1 comes before bone2 because the whole of arm is searched first.
    EXPECT_EQ(TransformExtensions::FindAllMatchingRecursively(top, "ne[0-9]$"), (std::vector{&deep, &shallow}));
    EXPECT_EQ(TransformExtensions::FindMatchingRecursively(top, "bone", true), &top);
    // Takes the direct child, though bone1 would come first in a deeper search.
    EXPECT_EQ(TransformExtensions::FindMatchingInChildren(top, "bone"), &shallow);
    EXPECT_EQ(TransformExtensions::FindMatchingRecursively(top, ""), nullptr);
}

TEST_F(SceneUtilsTest, ATriggerAreaReportsComingAndGoing) {
    Node& node = Node::Create("area");
    const BoxCollider& box = node.Add<BoxCollider>(Vec3(2.0f));
    auto& area = node.Add<TriggerArea>();
    std::string journal;
    area.onTriggerEnter = [&](Collider&) { journal += "in "; };
    area.onTriggerExit = [&](Collider&) { journal += "out "; };

    Node& visitor = Node::Create("visitor");
    Utils::CopyComponent(box, visitor, &BoxCollider::size);
    // Both boxes are 2 wide, so they overlap while their centres are less than 2 apart. 1.8
    // enters, 0 is still inside and reports nothing new, and -3 leaves.
    for (const float x : {3.0f, 1.8f, 0.0f, -3.0f}) {
        CSTransform::SetX(visitor, x);
        Step(3);
        journal += "| ";
    }
    EXPECT_EQ(journal, "| in | | out | ");
}

}  // namespace
