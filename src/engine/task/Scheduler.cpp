/*
 * Resumes suspended coroutines in passes and runs background jobs on a small pool. Suspend puts a
 * task on `waiting`, a pass resumes it once its condition holds, and Finish resumes the tasks that
 * await its result. RunFrame takes in finished jobs and posted actions first, so a task they
 * complete can go on in the same frame. The pool and `posted` have mutexes; `waiting` has none and
 * belongs to the main thread.
 */
#include "engine/task/Scheduler.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/base/Guarded.h"
#include "engine/base/Process.h"
#include "engine/task/Wait.h"

namespace {

// Threads for file work and decoding. They start with the first job, and a job that arrives leaves the frame under way
// on the main thread uninterrupted.
class WorkerPool {
public:
    struct Job {
        std::function<void()> run;
        std::function<void()> then;
        bool done = false;
    };

    void Add(std::function<void()> run, std::function<void()> then) {
        // _threads is read outside the mutex, so calls of Add must not overlap.
        while (_threads.size() < kThreadCount) {
            _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
        }
        const std::scoped_lock lock(_mutex);
        // The queue holds plain pointers, which stay valid because each job has its own allocation
        // and leaves _jobs only when done.
        _queue.push_back(_jobs.emplace_back(std::make_unique<Job>(Job{std::move(run), std::move(then)})).get());
        _changed.notify_all();
    }

    // The finished jobs in the order they were added.
    std::vector<std::unique_ptr<Job>> TakeFinished(bool waitForAll) {
        std::unique_lock lock(_mutex);
        if (waitForAll) _changed.wait(lock, [this] { return std::ranges::all_of(_jobs, &Job::done); });
        std::vector<std::unique_ptr<Job>> finished;
        for (auto& job : _jobs) {
            if (job->done) finished.push_back(std::move(job));
        }
        // The jobs moved out above left null pointers behind.
        std::erase(_jobs, nullptr);
        return finished;
    }

private:
    static constexpr size_t kThreadCount = 3;

    void Work(std::stop_token stop) {
        Process::GiveWayWhenWaking();
        std::unique_lock lock(_mutex);
        // After a stop request the wait still returns true while jobs are queued, so the threads
        // empty the queue before they end.
        while (_changed.wait(lock, stop, [this] { return !_queue.empty(); })) {
            Job* job = _queue.front();
            _queue.pop_front();
            lock.unlock();
            Guarded("A background job", job->run);
            lock.lock();
            job->done = true;
            // Workers and TakeFinished wait on the same condition, so waking just one could wake
            // the wrong one.
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::vector<std::unique_ptr<Job>> _jobs;
    std::deque<Job*> _queue;
    std::vector<std::jthread> _threads;  // last, so that they stop first
};

std::vector<std::shared_ptr<TaskState>> waiting;
std::mutex postedMutex;
std::vector<std::function<void()>> posted;
WorkerPool pool;
bool inLockstep = false;

std::vector<std::function<void()>> TakePosted() {
    // The list is taken out whole, so the actions run without the lock and may call Post
    // themselves; what they post runs at the next pass.
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

bool IsOrphan(const TaskState& task) {
    // A task can have ended and still be suspended, if it cancelled itself and then reached a
    // wait. One without an owner is never dropped for lack of it.
    return task.status != TaskState::Status::Running || (task.owner.Bound() && !task.owner.Alive());
}

}  // namespace

void TaskState::Suspend(std::coroutine_handle<> coroutine, std::function<bool()> ready, bool atEndOfFrame) {
    _suspended = coroutine;
    _ready = std::move(ready);
    _atEndOfFrame = atEndOfFrame;
    // A task resumed during a pass is still on the list when it suspends again; the flag keeps it
    // from being added twice.
    if (!std::exchange(_scheduled, true)) waiting.push_back(shared_from_this());
}

void TaskState::Resume() {
    if (!_suspended) return;
    if (IsOrphan(*this)) return Cancel();
    _ready = nullptr;
    // Both fields are cleared before resuming, because the coroutine may suspend again inside this
    // call and set them anew.
    std::exchange(_suspended, nullptr).resume();
}

// A coroutine that cancels itself runs on to its next wait, and is dropped there.
void TaskState::Cancel() {
    // Destroying the coroutine releases its promise's reference to this state, which may be the
    // last.
    const auto self = shared_from_this();
    _ready = nullptr;
    if (_suspended) std::exchange(_suspended, nullptr).destroy();
    Finish(Status::Cancelled);
}

void TaskState::Finish(Status outcome) {
    if (status != Status::Running) return;
    const auto self = shared_from_this();
    // Set before the waiters resume, since they read it through RethrowFailure to get the result,
    // the failure or TaskCancelled.
    status = outcome;
    for (const auto& waiter : std::exchange(waiters, {})) {
        waiter->Resume();
    }
    if (outcome != Status::Failed) return;
    // Put off to a later pass, which gives code that holds the task time to look at the failure
    // first.
    Scheduler::Post([self] {
        if (!self->_failureSeen) Guarded("A task failed", [&] { self->RethrowFailure(); });
    });
}

void TaskState::RethrowFailure() {
    if (status == Status::Cancelled) throw TaskCancelled();
    _failureSeen = true;
    if (status == Status::Failed) std::rethrow_exception(failure);
}

void PostToWorker(std::function<void()> job, std::function<void()> then) {
    pool.Add(std::move(job), std::move(then));
}

void Scheduler::RunFrame() {
    // In lockstep this blocks until every job is done.
    for (const auto& job : pool.TakeFinished(inLockstep)) {
        if (job->then) Guarded("The end of a background job", job->then);
    }
    for (const auto& action : TakePosted()) {
        Guarded("A posted action", action);
    }
    ResumeReady(false);
}

void Scheduler::RunEndOfFrame() {
    ResumeReady(true);
}

void Scheduler::ResumeReady(bool endOfFrame) {
    // Works on a copy, as a resumed coroutine may add tasks to `waiting`. Those are first looked
    // at in the next pass.
    for (const auto& task : std::vector(waiting)) {
        // A task that awaits another has no condition, so it is never due here; Finish resumes it.
        const bool due = task->_ready && task->_atEndOfFrame == endOfFrame && task->_ready();
        if (due || IsOrphan(*task)) task->Resume();
    }
    // Tasks that did not suspend again leave the list, and the cleared flag lets a later Suspend
    // add them back.
    std::erase_if(waiting, [](const auto& task) {
        task->_scheduled = bool(task->_suspended);
        return !task->_scheduled;
    });
}

void Scheduler::DropOrphans() {
    for (const auto& task : std::vector(waiting)) {
        if (IsOrphan(*task)) task->Cancel();
    }
}

void Scheduler::Shutdown() {
    // Cancelling resumes waiters and runs destructors, which may suspend further tasks, so this
    // repeats until the list stays empty.
    while (!waiting.empty()) {
        for (const auto& task : std::exchange(waiting, {})) {
            task->Cancel();
        }
    }
    // The remaining jobs run to their end but their `then` is discarded. Posted actions go last,
    // so that those posted by these jobs are dropped too.
    pool.TakeFinished(true);
    TakePosted();
}

void Scheduler::Post(std::function<void()> action) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

void Scheduler::SetLockstep(bool lockstep) {
    inLockstep = lockstep;
}
