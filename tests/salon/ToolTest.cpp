#include "character/Character.h"
#include "character/CharacterManager.h"
#include "salon/SalonTest.h"
#include "salon/tools/Tool.h"

namespace {

// Writes down what the base asks of it.
class NotingTool : public Tool {
public:
    void ActionStart(STTouch*, float) override { notes += "start "; }
    void Action(const ToolAction& action) override { notes += action.touch->Position.x < 270.0f ? "left " : "right "; }
    void ActionEnd(STTouch*, float) override { notes += "end "; }
    void Tick() override { ++ticks; }

    std::string notes;
    int ticks = 0;
};

class ToolTest : public SalonTest {
protected:
    ToolTest() : tool(Node::Create("Noting").Add<NotingTool>()) {
        tool.type = ToolType::Towel;
        tool.Setup(Salon().characterManager->characterInstance);
        Tools().tools.insert(Tools().tools.begin(), &tool);
        Tools().SelectTool(ToolType::Towel, false);
    }

    NotingTool& tool;
};

TEST_F(ToolTest, TheNewestFingerDrivesOneStrokeUntilTheLastIsLifted) {
    driver.Run("down 0 0.3,0.4; move 0 0.3,0.41; down 1 0.7,0.4; move 1 0.7,0.41; up 0; up 1");
    EXPECT_EQ(tool.notes, "start left left right right end ");
}

TEST_F(ToolTest, IgnoresClaimedFingersAndEndsItsStrokeWhenPutDown) {
    driver.Run("tap 0.5,0.89; down 0 0.3,0.4; down 1 icon0; wait 0.2");
    EXPECT_EQ(tool.notes, "start end ");
    EXPECT_FALSE(Tools().HasTouch());
}

TEST_F(ToolTest, APendingToolIsTickedOnceAFrameWhetherSelectedOrNot) {
    Tools().RequestPendingUpdates(&tool);
    Tools().RequestPendingUpdates(&tool);
    driver.Step();
    Tools().SelectTool(ToolType::None, false);
    driver.Step();
    Tools().FinishPendingUpdates(&tool);
    driver.Step();
    EXPECT_EQ(tool.ticks, 2);
}

}  // namespace
