#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that take tasks from one queue, first come first served. Destroying it finishes the queue and joins them.
class CustomThreadPoolWorkers {
public:
    using Action = std::function<void()>;

    explicit CustomThreadPoolWorkers(int workerCount);
    ~CustomThreadPoolWorkers();

    // An empty task ends the worker that takes it.
    void EnqueueTask(Action task);

private:
    void Consume();

    std::mutex _locker;
    std::condition_variable _taskAdded;
    std::vector<Action> _taskQueue;  // never long, and unlike a deque it keeps its memory
    std::vector<std::thread> _workers;
};

// The hair worker's pool, made on first use. Call these on the main thread.
namespace CustomThreadPool {

void RunAsync(CustomThreadPoolWorkers::Action action);
void Dispose();

}  // namespace CustomThreadPool
