#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/Ref.h"

// What every task has, whatever its result. Only Task and the scheduler use this.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Running, Succeeded, Failed, Cancelled };

    virtual ~TaskState() = default;

    // Suspends the coroutine until `ready` holds at the scheduler's pass; null waits for a Resume from elsewhere.
    void Suspend(std::coroutine_handle<> coroutine, std::function<bool()> ready, bool atEndOfFrame = false);
    void Resume();
    void Cancel();
    // Marks the end and resumes the waiters. Does nothing the second time.
    void Finish(Status outcome);
    void RethrowFailure();

    Status status = Status::Running;
    std::exception_ptr failure;
    Lifetime owner;
    std::vector<std::shared_ptr<TaskState>> waiters;

private:
    friend class Scheduler;
    std::coroutine_handle<> _suspended;
    std::function<bool()> _ready;
    bool _atEndOfFrame = false;
    bool _scheduled = false;
    bool _failureSeen = false;
};

// Unwinds a coroutine that awaited a cancelled task, cancelling it in turn. It is no std::exception, so that ordinary
// error handling lets it through.
struct TaskCancelled {};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskPromise;

// Work that takes several frames, written as a coroutine. It starts at once, runs to its first real wait, and always
// resumes on the main thread. A Task is a shared view of that work: keep it, copy it, await it from several places
// or let it go; the work goes on.
//
// A coroutine that is a member of a Tracked object, or takes one as its first argument, is dropped with that object.
// An exception ends the task and is thrown to its waiters, or logged if nobody has looked by the next frame.
//
// Take arguments by value, and do not make a capturing lambda a coroutine: both would dangle at the first wait.
// GCC 12 destroys a lambda or braced aggregate written inside a co_await expression twice, so name it first.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    // No work. It counts as done, and awaiting it does not wait.
    Task() = default;
    explicit Task(std::shared_ptr<TaskResult<T>> state) : _state(std::move(state)) {}

    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const Task&) const = default;

    [[nodiscard]] bool Done() const { return !_state || _state->status != TaskState::Status::Running; }
    [[nodiscard]] bool Succeeded() const { return _state && _state->status == TaskState::Status::Succeeded; }
    [[nodiscard]] bool Failed() const { return _state && _state->status == TaskState::Status::Failed; }

    // The result of a task that is done; throws what it threw. A result that cannot be copied is moved out.
    T Result() const {
        if (_state) _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if (!_state) throw TaskCancelled();
            if constexpr (std::is_copy_constructible_v<T>) {
                return _state->value.value();
            } else {
                return std::move(_state->value.value());
            }
        }
    }

    // Drops the coroutine where it waits, and with it those that await it.
    void Cancel() const {
        if (_state) _state->Cancel();
    }

    [[nodiscard]] bool await_ready() const { return Done(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        _state->waiters.push_back(waiter.promise().state);
        waiter.promise().state->Suspend(waiter, nullptr);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskResult<T>> _state;
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();

    TaskPromiseBase() = default;
    template <class First, class... Rest>
    explicit TaskPromiseBase(const First& first, const Rest&...) {
        if constexpr (std::is_convertible_v<const First*, const Tracked*>) state->owner = first.Life();
    }

    Task<T> get_return_object() { return Task<T>(state); }
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept {
        state->Finish(outcome);
        return {};
    }
    void unhandled_exception() {
        try {
            throw;
        } catch (const TaskCancelled&) {
            outcome = TaskState::Status::Cancelled;
        } catch (...) {
            state->failure = std::current_exception();
            outcome = TaskState::Status::Failed;
        }
    }

    TaskState::Status outcome = TaskState::Status::Succeeded;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    using TaskPromiseBase<void>::TaskPromiseBase;
    void return_void() {}
};

// A task that is completed by hand, on the main thread. Copies share it, and only the first outcome counts.
// Waiters resume inside the call that completes it.
template <class T = void>
class TaskSource {
public:
    [[nodiscard]] Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    void Complete(Value&&... value) const {
        if (_state->status != TaskState::Status::Running) return;
        _state->value.emplace(std::forward<Value>(value)...);
        _state->Finish(TaskState::Status::Succeeded);
    }
    void Fail(std::exception_ptr failure) const {
        if (_state->status != TaskState::Status::Running) return;
        _state->failure = std::move(failure);
        _state->Finish(TaskState::Status::Failed);
    }

private:
    std::shared_ptr<TaskResult<T>> _state = std::make_shared<TaskResult<T>>();
};
