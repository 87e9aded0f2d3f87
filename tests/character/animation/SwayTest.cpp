/*
 * Checks the idle wobble of a swaying area through a probe that ignores touches and records each
 * wobble handed to it, comparing the latest with the curve at the game's clock.
 */
#include "character/animation/areas/SwayingInteractionArea.h"
#include "engine/base/Json.h"
#include "engine/base/Time.h"
#include "hair/SalonHairTest.h"

namespace {

class ProbeSway : public SwayingInteractionArea {
public:
    ProbeSway() : SwayingInteractionArea(AnimatorLayer::Combing) {}
    void TouchStart(STTouch& /*touch*/) override {}
    void TouchUpdate(STTouch& /*touch*/) override {}
    void TouchEnd(STTouch& /*touch*/) override {}

    std::vector<Vec2> wobbles;

private:
    void Sway(Vec2 wobble) override { wobbles.push_back(wobble); }
};

using SwayTest = SalonHairTest;

// The idle wobble goes round its curve for as long as the sway lasts, however long the game has run.
TEST_F(SwayTest, TheIdleWobbleRepeatsItsCurve) {
    ProbeSway& sway = Node::Create("Sway").Add<ProbeSway>();
    sway.Init(Sitter(), *Sitter().characterAnimator);
    // x climbs from 0 to 1 and falls back over 2 s; y has no keys and must give 0.
    sway.randomIdleCurve = Vector2AnimationCurve::FromJson(Json::Parse(R"({"x": [[0, 0], [1, 1], [2, 0]]})"));
    sway.Tick();
    EXPECT_TRUE(sway.wobbles.empty());

    sway.Activate(true);
    // Runs the clock to about 11 s, well past the curve's end, where 11 mod 2 = 1 falls on the
    // peak.
    Step(int(std::ceil((11.0f - Time::Now()) * 60.0f)));
    const Curve& curve = sway.randomIdleCurve.x;
    // 150 frames are 2.5 s, more than one round, so both extremes turn up below.
    for (int frame = 0; frame < 150; ++frame) {
        sway.Tick();
        EXPECT_NEAR(sway.wobbles.back().x, curve.Evaluate(std::fmod(Time::Now(), 2.0f)), 1e-4f) << Time::Now();
        EXPECT_EQ(sway.wobbles.back().y, 0.0f);
        Step();
    }
    const auto [low, high] = std::ranges::minmax(sway.wobbles, {}, &Vec2::x);
    EXPECT_LT(low.x, 0.05f);
    EXPECT_GT(high.x, 0.95f);
    EXPECT_TRUE(sway.IsActive());
}

}  // namespace
