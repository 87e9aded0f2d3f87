#pragma once

#include "engine/task/Task.h"

// Things for a task to co_await.
class [[nodiscard]] Wait {
public:
    static Wait NextFrame() { return Frames(1); }
    static Wait Frames(int count);
    // Both wait for at least one frame.
    static Wait Seconds(float scaledSeconds);
    static Wait RealSeconds(float seconds);
    // After this frame has been drawn.
    static Wait EndOfFrame();

    [[nodiscard]] bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        coroutine.promise().state->Suspend(coroutine, _ready, _atEndOfFrame);
    }
    void await_resume() const {}

private:
    Wait(std::function<bool()> ready, bool atEndOfFrame) : _ready(std::move(ready)), _atEndOfFrame(atEndOfFrame) {}

    std::function<bool()> _ready;
    bool _atEndOfFrame;
};

// Ends when all have ended, and then throws the first failure, if any.
Task<> WhenAll(std::vector<Task<>> tasks);
template <class... Rest>
Task<> WhenAll(Task<> first, Rest... rest) {
    return WhenAll(std::vector<Task<>>{std::move(first), std::move(rest)...});
}

// Calls `job` on a pool thread, then `then` on the main thread in a later frame.
void PostToWorker(std::function<void()> job, std::function<void()> then);

// Runs `job` on a pool thread; its result or exception arrives in a later frame. The job must own all that it uses,
// for its caller may be gone by then, and must touch no scene object.
template <class Job, class T = std::invoke_result_t<Job>>
Task<T> RunOnWorker(Job job) {
    const auto state = std::make_shared<TaskResult<T>>();
    const auto run = [result = state.get(), job = std::move(job)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                job();
            } else {
                result->value.emplace(job());
            }
        } catch (...) {
            result->failure = std::current_exception();
        }
    };
    PostToWorker(run,
                 [state] { state->Finish(state->failure ? TaskState::Status::Failed : TaskState::Status::Succeeded); });
    return Task<T>(state);
}
