/*
 * Tests the scroller of the item menu without an engine or a scene, by feeding it drags and frame
 * times directly. Drags move a target and the frames bring the position to it.
 */
#include <gtest/gtest.h>

#include "salon/itemmenu/GenericMenuSystemScroller.h"

namespace {

constexpr auto kSideways = ItemSelectionScrollType::Horizontal;

class ItemMenuScrollingTest : public testing::Test {
protected:
    ItemMenuScrollingTest() {
        // The range runs from 0 to 2, and starting at 1 leaves equal room both ways.
        scroller.maxScrollLength = {2.0f, 0.0f};
        scroller.JumpTo({1.0f, 0.0f});
    }

    void Step(int frames, float deltaTime = 1.0f / 60.0f) {
        for (int frame = 0; frame < frames; ++frame) {
            scroller.Step(kSideways, Curve(), deltaTime);
        }
    }

    GenericMenuSystemScroller scroller;
};

TEST_F(ItemMenuScrollingTest, AFlingCoastsAsFarOneWayAsTheOther) {
    for (const float step : {0.02f, -0.02f}) {
        scroller.JumpTo({1.0f, 0.0f});
        scroller.Drag(kSideways, {step, 0.0f});
        scroller.Release({});
        Step(120);
        // A drag to the right lowers the position. The whole way is about 9.4 times the drag, here
        // 0.188, so neither end of the range interferes.
        EXPECT_NEAR((1.0f - scroller.Position().x) / step, 9.4f, 0.1f) << step;
    }
}

TEST_F(ItemMenuScrollingTest, PastTheEndItResistsAndSpringsBack) {
    for (int frame = 0; frame < 100; ++frame) {
        scroller.Drag(kSideways, {0.05f, 0.05f});
    }
    // The drags add up to 5 and would reach -4 without resistance. The upright part is ignored.
    EXPECT_NEAR(scroller.Target().x, -0.25f, 0.01f);
    EXPECT_EQ(scroller.Target().y, 0.0f);

    scroller.Release({});
    Step(60);
    EXPECT_NEAR(scroller.Position().x, 0.0f, 0.001f);
}

TEST_F(ItemMenuScrollingTest, ALongFrameDoesNotOvershoot) {
    scroller.Drag(kSideways, {0.5f, 0.0f});
    Step(1, 0.3f);
    EXPECT_FLOAT_EQ(scroller.Position().x, 0.5f);
}

}  // namespace
