#include "character/Character.h"
#include "character/CharacterManager.h"
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/input/Input.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "salon/SalonTest.h"
#include "salon/tools/Tool.h"

namespace {

// Writes down what the base asks of it.
class NotingTool : public Tool {
public:
    void ActionStart(STTouch* touch, float deltaTime) override {
        notes += "start ";
        Tool::ActionStart(touch, deltaTime);
    }
    void Action(const ToolAction& action) override { notes += action.touch->Position.x < 270.0f ? "left " : "right "; }
    void ActionEnd(STTouch* touch, float deltaTime) override {
        notes += "end ";
        Tool::ActionEnd(touch, deltaTime);
    }
    void Tick() override { ++ticks; }
    void ActionMainThread(const ToolAction& action) override {
        _triggerActionSound |= std::exchange(asksForSound, askAlways);
        Tool::ActionMainThread(action);
    }

    using Tool::_oneShotSoundPenaltyTime;
    using Tool::_selectSoundPan;
    using Tool::_soundPitch;

    std::string notes;
    int ticks = 0;
    bool asksForSound = false;  // once
    bool askAlways = false;
};

class ToolTest : public SalonTest {
protected:
    ToolTest() : tool(Node::Create("Noting").Add<NotingTool>()) {
        tool.type = ToolType::Towel;
        tool.Setup(Salon().characterManager->characterInstance);
        Tools().tools.insert(Tools().tools.begin(), &tool);
        Tools().SelectTool(ToolType::Towel, false);
    }

    // One new play of one of the sound's clips, in the frame it began.
    struct Heard {
        int frame;
        float pan;
        float pitch;
    };
    // Steps the frames one by one, with `before` told each frame's number first.
    std::vector<Heard> Listen(const SABase& sound, int frames, const std::function<void(int)>& before = {}) {
        std::vector<Heard> heard;
        for (int frame = 0; frame < frames; ++frame) {
            const Ear ear;
            if (before) before(frame);
            driver.Step();
            for (const SASource* source : ear.Heard(sound)) {
                heard.push_back({frame, source->Source->pan, source->Source->pitch});
            }
        }
        return heard;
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

// A type that no tool serves leaves no tool selected, and the one that was is put down: were it left selected, its
// stroke would never end and it would stay selected for its next pick-up.
TEST_F(ToolTest, ATypeWithoutAToolPutsTheSelectedToolDown) {
    driver.Run("down 0 0.3,0.4; move 0 0.3,0.41");
    Salon().updateManager->WaitForThread();  // the worker's action of the last frame
    Tools().SelectTool(ToolType(99), false);
    EXPECT_FALSE(Tools().HasTool());
    EXPECT_EQ(tool.notes, "start left end ");
    driver.Run("up 0");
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

// The select sound comes at most once in 0.8 s, however often the tool is put down and picked up again; the deselect
// sound comes every time. Both sound at the tool's own pan.
TEST_F(ToolTest, TheSelectSoundWaitsEightTenthsOfASecondAndTheDeselectSoundNever) {
    tool.toolSelectSound = SAEffect::OfClip("sounds/tools/comb-select");
    tool.toolDeselectSound = SAEffect::OfClip("sounds/tools/comb-deselect");
    tool._selectSoundPan = 0.3f;
    Tools().SelectTool(ToolType::None, false);
    driver.Wait(1.0f);
    // Picked up at frames 0, 30 and 49, put down at 20 and 40: the third pick-up is 0.8167 s after the first.
    const auto pickUps = [&](int frame) {
        if (frame == 0 || frame == 30 || frame == 49) Tools().SelectTool(ToolType::Towel, true);
        if (frame == 20 || frame == 40) Tools().SelectTool(ToolType::None, false);
    };
    const auto selects = Listen(*tool.toolSelectSound, 60, pickUps);
    ASSERT_EQ(selects.size(), 2u);
    EXPECT_EQ(selects[0].frame, 0);
    EXPECT_EQ(selects[1].frame, 49);
    EXPECT_FLOAT_EQ(selects[1].pan, 0.3f);

    Tools().SelectTool(ToolType::None, false);
    const auto deselects = Listen(*tool.toolDeselectSound, 50, [&](int frame) {
        if (frame % 10 == 0) Tools().SelectTool(ToolType::Towel, false);
        if (frame % 10 == 5) Tools().SelectTool(ToolType::None, false);
    });
    ASSERT_EQ(deselects.size(), 5u);
    EXPECT_EQ(deselects[4].frame, 45);
    EXPECT_FLOAT_EQ(deselects[4].pan, 0.3f);
}

// A one-shot sound asked for inside its penalty time is dropped, not kept for later. Asked for in every frame, it
// comes in the first frame strictly after the penalty time, panned by the finger's x and at the tool's pitch.
TEST_F(ToolTest, AnActionSoundWaitsOutItsPenaltyTimeAndIsDroppedWithinIt) {
    tool.toolActionSound = SAEffect::OfClip("sounds/tools/snip");
    const float longest = std::ranges::max(tool.toolActionSound->Clips, {}, &SoundClip::Length)->Length();
    ASSERT_LT(longest, 0.4f);
    tool._oneShotSoundPenaltyTime = 0.51f;
    tool._soundPitch = 1.25f;
    driver.Run("down 0 0.25,0.4");

    tool.asksForSound = true;
    // The second ask comes after the first sound has ended, 0.45 s after it.
    const auto once = Listen(*tool.toolActionSound, 60, [&](int frame) { tool.asksForSound |= frame == 27; });
    ASSERT_EQ(once.size(), 1u);
    EXPECT_EQ(once[0].frame, 0);
    EXPECT_FLOAT_EQ(once[0].pan, -0.2f);
    EXPECT_FLOAT_EQ(once[0].pitch, 1.25f);

    tool.askAlways = tool.asksForSound = true;
    tool.actionSoundPitchManually = true;
    const auto always = Listen(*tool.toolActionSound, 80);
    ASSERT_EQ(always.size(), 3u);
    EXPECT_EQ(always[1].frame - always[0].frame, 31);
    EXPECT_EQ(always[2].frame - always[1].frame, 31);
    EXPECT_FLOAT_EQ(always[0].pitch, 1.0f) << "its own pitch";
    driver.Up(0);
}

// A tool with a loop sounds it while it asks, from a start sound at the press to an end sound at the lift, each
// panned by the finger's x.
TEST_F(ToolTest, ALoopSoundsBetweenItsStartAndItsEndWhileTheToolAsks) {
    tool.toolActionLoopSound = SALoop::OfClip("sounds/tools/afro-loop");
    tool.toolActionLoopStartSound = SAEffect::OfClip("sounds/tools/comb-select");
    tool.toolActionLoopEndSound = SAEffect::OfClip("sounds/tools/comb-deselect");
    tool.askAlways = tool.asksForSound = true;
    const auto looping = [&] {
        return std::ranges::count_if(Node::AllInScene<SASource>(), [&](const SASource* source) {
            return source->Source->IsPlaying() && source->CurrentLoop == tool.toolActionLoopSound;
        });
    };
    const auto starts = Listen(*tool.toolActionLoopStartSound, 20, [&](int frame) {
        if (frame == 5) driver.Run("down 0 0.75,0.4");
    });
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].frame, 5);
    EXPECT_FLOAT_EQ(starts[0].pan, 0.2f);
    EXPECT_EQ(looping(), 1);

    driver.Run("move 0 0.25,0.4");
    const auto ends = Listen(*tool.toolActionLoopEndSound, 5, [&](int frame) {
        if (frame == 2) Input::Lift(0);
    });
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].frame, 2);
    EXPECT_FLOAT_EQ(ends[0].pan, -0.2f);
    driver.Wait(1.0f);
    EXPECT_EQ(looping(), 0);
}

}  // namespace
