/*
 * Exercises coroutine tasks by stepping frames and looking at when they end and how. A task runs
 * at once up to its first wait and then goes on from the frame loop, so counts and frame numbers
 * show exactly how far it got. Worker jobs run on another thread, but their results arrive on the
 * main thread during a step.
 */
#include <sched.h>

#include <thread>

#include "engine/scene/Node.h"
#include "engine/task/Wait.h"
#include "support/EngineTest.h"

namespace {

using Tasks = EngineTest;

struct Counter : Component {
    Task<> Count(std::shared_ptr<int> count) {
        // Never returns, so it can end only by being dropped. The shared pointer is held by the
        // coroutine, and its use count reveals whether the coroutine was freed.
        while (true) {
            ++*count;
            co_await Wait::NextFrame();
        }
    }
};

Task<int> Doubled(Task<int> input) {
    co_return 2 * co_await input;
}

Task<> Await(Task<> task) {
    co_await task;
}

Task<> FailAfter(int frames) {
    co_await Wait::Frames(frames);
    throw std::runtime_error("broken");
}

}  // namespace

TEST_F(Tasks, StartAtOnceAndAreDroppedWithTheirOwnerAndTheirWaiters) {
    Node& node = Node::Create("owner");
    const auto count = std::make_shared<int>(0);
    const Task<> waiter = Await(node.Add<Counter>().Count(count));
    EXPECT_EQ(*count, 1);
    node.Destroy();
    Step(5);
    // Destruction waits for the end of the frame, so the loop counts once more and then no
    // further.
    EXPECT_EQ(*count, 2);
    EXPECT_EQ(count.use_count(), 1);
    // The waiter ends with the task it waited for, as neither a success nor an error worth
    // logging.
    EXPECT_TRUE(waiter.Done() && !waiter.Succeeded());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Tasks, OnlyRoutinesEndWhenTheirNodeIsSwitchedOff) {
    auto& counter = Node::Create("owner").Add<Counter>();
    const Task<> task = counter.Count(std::make_shared<int>());
    // Both run the same loop on the same component; starting one as a routine is what ties it to
    // the node being active.
    const Task<> routine = counter.StartRoutine(counter.Count(std::make_shared<int>()));
    counter.GetNode().SetActive(false);
    Step();
    EXPECT_FALSE(task.Done());
    EXPECT_TRUE(routine.Done());
}

TEST_F(Tasks, SeveralWaitersGetAResultGivenByHand) {
    const TaskSource<int> source;
    const Task<int> first = Doubled(source.GetTask()), second = Doubled(Doubled(source.GetTask()));
    source.Complete(3);
    // The first result stands and the second is ignored: 3 doubled is 6, and doubled twice is 12.
    source.Complete(5);
    EXPECT_EQ(first.Result(), 6);
    EXPECT_EQ(second.Result(), 12);
}

TEST_F(Tasks, WhenAllWaitsForAllAndAFailureNobodySeesIsLoggedOnce) {
    const Task<> all = WhenAll(FailAfter(5), FailAfter(1));
    Step(4);
    // One task has failed by now, but the other is still waiting, and both must end first.
    EXPECT_FALSE(all.Done());
    Step(3);
    EXPECT_TRUE(all.Failed());
    // Both tasks threw, yet the log holds a single entry.
    EXPECT_EQ(log.Count("broken"), 1);
}

TEST_F(Tasks, AWorkerJobRunsElsewhereAndEndsInTheNextFrame) {
    const Task<std::thread::id> job = RunOnWorker([] { return std::this_thread::get_id(); });
    const Task<> failing = RunOnWorker([] { throw std::runtime_error("broken"); });
    // Holds even if the worker has already finished, because the result is handed over in a step.
    EXPECT_FALSE(job.Done());
    Step();
    EXPECT_NE(job.Result(), std::this_thread::get_id());
    // An exception on the worker is kept and thrown again to whoever reads the result.
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

// A job that is handed over wakes a pool thread, which must not push the main thread off its processor mid-frame.
TEST_F(Tasks, AWorkerJobRunsAsBackgroundWork) {
    // Zero stands for the calling thread, so the job reports the policy of its worker.
    const Task<int> job = RunOnWorker([] { return sched_getscheduler(0); });
    Step();
    EXPECT_EQ(job.Result(), SCHED_BATCH);
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
}
