#pragma once

#include "engine/base/Log.h"

// Runs game code on the engine's behalf: what it throws is logged, and the program goes on.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", where, error.what());
    } catch (...) {
        Log::Error("{}: an unknown exception", where);
    }
}
