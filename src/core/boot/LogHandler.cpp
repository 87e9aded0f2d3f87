#include "core/boot/LogHandler.h"

#include "engine/base/Guarded.h"
#include "engine/base/Process.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/task/Scheduler.h"
#include "services/sdk/Facade.h"

namespace {

// An error of the crash reporter's own would otherwise be passed back to it, frame after frame.
thread_local bool reporting = false;

// Any thread may log, and only the main one may use the facade.
void OnLog(LogLevel level, std::string_view message) {
    if (level != LogLevel::Error || reporting) return;
    Scheduler::Post([level, text = std::string(message), stack = Process::LoggersCallStack()] {
        LogHandler::SendCrashDetails(text, stack, level);
    });
}

}  // namespace

void LogHandler::Init() {
    static bool isInited = false;
    if (!std::exchange(isInited, true)) Log::AddHook(&OnLog);
}

void LogHandler::SendCrashDetails(const std::string& logString, const std::string& stackTrace, LogLevel type) {
    if (type != LogLevel::Error) return;
    reporting = true;
    for (const std::string& detail : {logString, stackTrace, GetAdditionalAppData()}) {
        Guarded("The crash reporter", [&] { VoskSprout::Facade::SendDetailsToCrashLytics(detail); });
    }
    reporting = false;
}

std::string LogHandler::GetAdditionalAppData() {
    return fmt::format("Current scene: {}\nTime spent in app: {}\n\n", Scenes::Active().name, Time::Now());
}
