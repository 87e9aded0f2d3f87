/*
 * Makes the conditions that a suspended task is resumed on, and joins several tasks into one. Each
 * factory captures its deadline when it is called, not when it is awaited, and the returned
 * function is polled until it is true.
 */
#include "engine/task/Wait.h"

#include "engine/base/Time.h"

namespace {

// Watches a task from now on, so that its failure is not logged as one that nobody saw.
Task<std::exception_ptr> FailureOf(Task<> task) {
    try {
        co_await task;
    } catch (...) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

}  // namespace

Wait Wait::Frames(int count) {
    // A count of 0 or less still waits one frame: called in frame 7, it is due in frame 8.
    return {[due = Time::Frame() + std::max(count, 1)] { return Time::Frame() >= due; }, false};
}

Wait Wait::Seconds(float scaledSeconds) {
    return {[frame = Time::Frame(), due = Time::Now() + scaledSeconds] {
                // Written as a negated "less than", so a NaN time ends the wait instead of holding
                // it forever.
                return Time::Frame() > frame && !(Time::Now() < due);
            },
            false};
}

Wait Wait::RealSeconds(float seconds) {
    return {[frame = Time::Frame(), due = Time::Real() + seconds] {
                return Time::Frame() > frame && !(Time::Real() < due);
            },
            false};
}

Wait Wait::EndOfFrame() {
    return {[] { return true; }, true};
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::vector<Task<std::exception_ptr>> outcomes;
    std::ranges::transform(tasks, std::back_inserter(outcomes), FailureOf);
    std::exception_ptr first;
    for (const auto& outcome : outcomes) {
        // Every outcome is awaited even after a failure, so the one rethrown is the first in the
        // vector's order, not in time.
        const std::exception_ptr failure = co_await outcome;
        if (!first) first = failure;
    }
    if (first) std::rethrow_exception(first);
}
