/*
 * Prints each message to standard error and then hands it to the hooks, with one lock held around
 * printing, running, adding and removing.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace Log {
namespace {

struct Hooks {
    // Recursive, because a hook that logs enters Write again on the thread that already holds the
    // lock.
    std::recursive_mutex mutex;
    Event<LogLevel, std::string_view> event;
    bool running = false;
};

Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    Hooks& hooks = TheHooks();
    const std::scoped_lock lock(hooks.mutex);
    const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", tag, int(message.size()), message.data());

    if (std::exchange(hooks.running, true)) return;
    try {
        hooks.event(level, message);
    } catch (const std::exception& error) {
        // `running` is still true here, so this message is printed but does not go back to the
        // hooks.
        Error("A log hook failed: {}", error.what());
    }
    hooks.running = false;
}

void AddHook(Hook hook) {
    const std::scoped_lock lock(TheHooks().mutex);
    TheHooks().event.Add(std::move(hook));
}

void RemoveHook(const Hook& hook) {
    const std::scoped_lock lock(TheHooks().mutex);
    TheHooks().event.Remove(hook);
}

}  // namespace Log
