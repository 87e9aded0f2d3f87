#pragma once

#include <string_view>

#include <fmt/core.h>

#include "engine/base/Event.h"

enum class LogLevel { Info, Warning, Error };

// Lines go to standard error. Safe from any thread.
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// A hook runs on the thread that logged, one at a time. What a hook logs itself reaches no hook.
using Hook = Delegate<LogLevel, std::string_view>;
void AddHook(Hook hook);
void RemoveHook(const Hook& hook);

}  // namespace Log
