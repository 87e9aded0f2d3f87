/*
 * Pins down the conventions of the maths types with small cases worked out by hand: the order of
 * rotations, results for input without a natural answer, and values between and beyond the keys of
 * curves and gradients.
 */
#include <gtest/gtest.h>

#include "engine/base/Json.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Random.h"
#include "support/Expect.h"

TEST(Rotation, EulerAnglesApplyZThenXThenYAndReadBack) {
    // Z takes right to up, X takes up to (0, 0, 1), and Y takes that back to (1, 0, 0); another
    // order would end elsewhere.
    ExpectNear(FromEuler(90, 90, 90) * kRight, {1, 0, 0});
    ExpectNear(FromEuler(0, 0, 90) * kRight, kUp);
    ExpectNear(ToEuler(FromEuler(20, -30, 200)), {20, 330, 200}, 1e-3f);
    ExpectNear(LookRotation(-kForward) * kRight, -kRight);
    // Opposite directions leave the axis open, so this fixes the choice to the one that keeps
    // forward in place.
    ExpectNear(FromToRotation(kUp, -kUp) * kForward, kForward);
}

TEST(Math, DegenerateInputsHaveDefinedResults) {
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_EQ(LookRotation({}), Quat());
    // The half goes to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(FloorToInt(NAN), std::numeric_limits<int>::min());
    EXPECT_TRUE(std::isnan(Clamp01(NAN)));
}

TEST(Curve, HoldsItsEndsAndSmoothKeysDoNotOvershoot) {
    // The slope falls from 9 to about 0.11 at the middle key, where a plain averaged tangent would
    // carry the curve above 1.
    const Curve curve = Curve::FromJson(Json::Parse("[[0, 0], [0.1, 0.9], [1, 1]]"));
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 1.0f);
    for (float time = 0.0f; time < 1.0f; time += 0.01f) {
        EXPECT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.01f) + 1e-6f);
    }
    EXPECT_FLOAT_EQ(Curve::FromJson(Json::Parse(R"({"linear": [[0, 0], [2, 4]]})")).Evaluate(0.5f), 1.0f);
    EXPECT_EQ(Curve::FromJson(Json::Parse(R"({"step": [[0, 3], [2, 4]]})")).Evaluate(1.9f), 3.0f);
}

TEST(Gradient, BlendsColourAndAlphaBetweenKeys) {
    const Gradient gradient = Gradient::FromJson(Json::Parse(R"([[0.5, "#ff000000"], [1, "#0000ff"]])"));
    EXPECT_EQ(gradient.Evaluate(0.0f), Color(1, 0, 0, 0));
    // 0.75 is halfway between the keys, and a colour written without alpha is opaque, so alpha
    // goes from 0 to 1 here.
    EXPECT_EQ(gradient.Evaluate(0.75f), Color(0.5f, 0, 0.5f, 0.5f));
}

TEST(Random, ASeedRepeatsAndIntegerRangesLeaveOutTheTop) {
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> values(200);
        std::ranges::generate(values, [] { return Random::Range(-1, 3); });
        return values;
    };
    const std::vector<int> values = draw();
    EXPECT_EQ(values, draw());
    EXPECT_EQ(std::ranges::min(values), -1);
    EXPECT_EQ(std::ranges::max(values), 2);
}
