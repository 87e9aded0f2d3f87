/*
 * Runs tasks on a fixed set of threads fed from one locked queue. EnqueueTask adds a task and
 * wakes a worker, and Consume takes the oldest and runs it. RunAsync and Dispose manage a single
 * shared pool.
 */
#include "hair/worker/CustomThreadPool.h"

#include "engine/app/App.h"

namespace {

constexpr int kFewestWorkers = 2;

std::unique_ptr<CustomThreadPoolWorkers> threadPool;

}  // namespace

CustomThreadPoolWorkers::CustomThreadPoolWorkers(int workerCount) {
    for (int i = 0; i < workerCount; ++i) {
        _workers.emplace_back(&CustomThreadPoolWorkers::Consume, this);
    }
}

CustomThreadPoolWorkers::~CustomThreadPoolWorkers() {
    // Each worker takes just one empty task before it ends, so there must be one for each. They
    // queue behind the remaining work.
    for (size_t i = 0; i < _workers.size(); ++i) {
        EnqueueTask(nullptr);
    }
    for (std::thread& worker : _workers) {
        worker.join();
    }
}

void CustomThreadPoolWorkers::EnqueueTask(Action task) {
    {
        const std::lock_guard lock(_locker);
        _taskQueue.push_back(std::move(task));
    }
    _taskAdded.notify_one();
}

void CustomThreadPoolWorkers::Consume() {
    while (true) {
        std::unique_lock lock(_locker);
        // The condition covers spurious wake-ups and tasks queued before the wait began.
        _taskAdded.wait(lock, [this] { return !_taskQueue.empty(); });
        const Action task = std::move(_taskQueue.front());
        _taskQueue.erase(_taskQueue.begin());
        // Released before the task runs, or the workers would take turns instead of running side
        // by side.
        lock.unlock();

        if (!task) return;
        task();
    }
}

void CustomThreadPool::RunAsync(CustomThreadPoolWorkers::Action action) {
    if (!threadPool) {
        threadPool = std::make_unique<CustomThreadPoolWorkers>(std::max(App::Device().processorCount, kFewestWorkers));
    }
    threadPool->EnqueueTask(std::move(action));
}

void CustomThreadPool::Dispose() {
    threadPool.reset();
}
