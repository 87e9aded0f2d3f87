#include "core/boot/LogHandler.h"

#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/task/Scheduler.h"
#include "services/sdk/Facade.h"

namespace {

// Any thread may log, and only the main one may use the facade.
void OnLog(LogLevel level, std::string_view message) {
    if (level != LogLevel::Error) return;
    Scheduler::Post([level, text = std::string(message)] { LogHandler::SendCrashDetails(text, {}, level); });
}

}  // namespace

void LogHandler::Init() {
    static bool isInited = false;
    if (!std::exchange(isInited, true)) Log::AddHook(&OnLog);
}

void LogHandler::SendCrashDetails(const std::string& logString, const std::string& stackTrace, LogLevel type) {
    if (type != LogLevel::Error) return;
    for (const std::string& detail : {logString, stackTrace, GetAdditionalAppData()}) {
        VoskSprout::Facade::SendDetailsToCrashLytics(detail);
    }
}

std::string LogHandler::GetAdditionalAppData() {
    return fmt::format("Current scene: {}\nTime spent in app: {}\n\n", Scenes::Active().name, Time::Now());
}
