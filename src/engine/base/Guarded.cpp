/*
 * A per-thread flag, restored after each line so that nested calls keep it, marks uncaught
 * exceptions for log hooks.
 */
#include "engine/base/Guarded.h"

namespace {

thread_local bool loggingUncaught = false;

}  // namespace

void LogUncaught(std::string_view where, std::string_view what) {
    const bool before = std::exchange(loggingUncaught, true);
    Log::Error("{}: {}", where, what);
    loggingUncaught = before;
}

bool IsLoggingUncaught() {
    return loggingUncaught;
}
