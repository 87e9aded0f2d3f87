#pragma once

#include "engine/base/Log.h"

// Logs, as an error, an exception that nothing in the game caught.
void LogUncaught(std::string_view where, std::string_view what);
// For log hooks: whether the line at hand is such an exception.
bool IsLoggingUncaught();

// Runs game code on the engine's behalf: what it throws is logged, and the program goes on.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        LogUncaught(where, error.what());
    } catch (...) {
        LogUncaught(where, "an unknown exception");
    }
}
