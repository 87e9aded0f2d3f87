/*
 * Checks how the salon's update manager runs tool work on a second thread beside the frame. A
 * probe takes the comb's place in the tool manager and records its calls, while the tests request
 * work or start a tool update, step some frames and read the records. They cover how often and
 * where requested work runs, which pending strokes are dropped, when hair relaxes and what an
 * exception leads to.
 */
#include <thread>

#include "engine/base/Time.h"
#include "hair/SalonHairTest.h"
#include "salon/tools/Tool.h"
#include "salon/tools/ToolManager.h"

namespace {

// Stands in for a real tool. Whether it is touched is decided by a field and not by a finger, so a
// test can end a stroke between two steps.
class ProbeTool : public Tool {
public:
    [[nodiscard]] bool HasTouch() const override { return held; }
    void Action(const ToolAction&) override { ++actions; }
    void ThreadedCustomRunOnce() override {
        if (fails) throw std::runtime_error("The comb snapped");
        // The delay comes before the records, so the frame noted is the one in which the work
        // ends.
        std::this_thread::sleep_for(dawdles);
        threads.push_back(std::this_thread::get_id());
        endedInFrame = Time::Frame();
    }
    using Tool::Action;

    bool held = true;
    bool fails = false;
    std::chrono::milliseconds dawdles{};
    int actions = 0;
    int endedInFrame = -1;
    std::vector<std::thread::id> threads;
};

// As late in the frame as a particle system that has just been made.
class Latecomer : public Component {
public:
    bool metTheWorker = false;

protected:
    // Once the worker has been met in any late frame, the flag stays set.
    void OnLateFrame() override { metTheWorker |= !Game::Instance()->updateManager->IsDoneThread(); }
    [[nodiscard]] CallOrder Order() const override { return CallOrder::Last; }
};

class WorkerTest : public SalonHairTest {
protected:
    // The references declared below are initialised before this body runs. The probe then replaces
    // the comb in the manager's list, so selecting the comb selects the probe.
    WorkerTest() {
        probe.type = ToolType::Comb;
        probe.Setup(&Sitter());
        *std::ranges::find(tools.tools, ToolType::Comb, &Tool::type) = &probe;
    }

    ToolManager& tools = *Salon().toolManager;
    ProbeTool& probe = Node::Create("Probe").Add<ProbeTool>();
};

TEST_F(WorkerTest, RunOnceRequestsAreServedOnceOnAnotherThreadUnlessThreadsAreOff) {
    tools.RequestCustomThreadedRunOnceOnTool(&probe);
    tools.RequestCustomThreadedRunOnceOnTool(&probe);
    // Three frames are more than one request needs, so a repeat would show up: two requests before
    // a step must give a single run.
    Step(3);
    ASSERT_EQ(probe.threads.size(), 1u);
    EXPECT_NE(probe.threads[0], std::this_thread::get_id());

    // With threads off, the same request is served on the thread that steps the frames.
    Salon().updateManager->multithreading = false;
    tools.RequestCustomThreadedRunOnceOnTool(&probe);
    Step();
    EXPECT_EQ(probe.threads.back(), std::this_thread::get_id());
}

TEST_F(WorkerTest, ASlowStepRunsBesideNoComponentAndTheClockWaitsForIt) {
    const Latecomer& late = Node::Create("Latecomer").Add<Latecomer>();
    // This is about six frames at 60 per second, long enough for the frame count to move on if
    // nothing waited for the worker.
    probe.dawdles = std::chrono::milliseconds(100);
    tools.RequestCustomThreadedRunOnceOnTool(&probe);
    const int next = Time::Frame() + 1;
    Step(2);
    EXPECT_FALSE(late.metTheWorker);
    EXPECT_EQ(probe.endedInFrame, next);
}

TEST_F(WorkerTest, AStrokeIsDroppedWhenItHasEndedOrItsToolIsPutDown) {
    MultithreadedUpdateManager& worker = *Salon().updateManager;
    tools.SelectTool(ToolType::Comb, false);
    driver.Down(0, driver.Place("forehead"));
    Step(2);
    driver.Up(0);
    Step(2);
    // Proves that a normal stroke reaches the probe, without which the zeros below would mean
    // nothing, and clears the count for them.
    ASSERT_GT(std::exchange(probe.actions, 0), 0);

    // Starts an update while the probe is held; the touch then ends before the next step can apply
    // it.
    worker.UpdateActiveTool();
    probe.held = false;
    Step();
    probe.held = true;
    worker.UpdateActiveTool();
    tools.SelectTool(ToolType::None, false);
    Step();
    EXPECT_EQ(probe.actions, 0);

    // The next tool's record still holds wherever its own last stroke ended.
    ProbeTool& next = Node::Create("Next").Add<ProbeTool>();
    next.type = ToolType::Brush;
    next.Setup(&Sitter());
    *std::ranges::find(tools.tools, ToolType::Brush, &Tool::type) = &next;
    tools.SelectTool(ToolType::Comb, false);
    worker.UpdateActiveTool();
    // The comb's pending stroke must reach neither the comb nor the brush, although both report a
    // touch.
    tools.SelectTool(ToolType::Brush, false);
    Step();
    EXPECT_EQ(probe.actions + next.actions, 0);
}

TEST_F(WorkerTest, HairDoesNotRelaxWhileAToolHoldsIt) {
    tools.SelectTool(ToolType::Comb, false);
    Hair& hair = Strand();
    hair.SetGoDownTotalFrames(5);
    Hairs().hairUpdates = 10;
    Step(3);
    // The countdown stands still while the tool is held. After release, three frames take it from
    // 5 to 2, and the hair updates from 10 to 7.
    EXPECT_EQ(hair.goDownFramesLeft, 5);
    probe.held = false;
    Step(3);
    EXPECT_EQ(hair.goDownFramesLeft, 2);
    EXPECT_EQ(Hairs().hairUpdates, 7);
}

TEST_F(WorkerTest, AFailureIsLoggedAndEndsTheProgram) {
    probe.fails = true;
    tools.RequestCustomThreadedRunOnceOnTool(&probe);
    Step();
    // The exception's own text is logged first, followed by the notice that the program is ending.
    expectedErrors = {"The comb snapped", "Terminating application due to exception in the asynchronous thread."};
    EXPECT_TRUE(App::Quitting());
}

}  // namespace
