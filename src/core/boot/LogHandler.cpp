#include "core/boot/LogHandler.h"

#include "engine/base/Guarded.h"
#include "engine/base/Process.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/task/Scheduler.h"
#include "services/sdk/Facade.h"

namespace {

constexpr const char* kFailedSummary = "Error while compiling additional data: ";

enum class Report { None, OfALine, OfItsOwnLine };

// What this thread is sending. A line logged while a report is sent goes on with an empty summary, since building one
// again could fail as before. A line logged while that one is sent is the crash reporter failing on its own report:
// passing it back would never end.
thread_local Report sending = Report::None;
bool isBuildingAdditionalAppDataString = false;

void SendDetails(const std::string& logString, const std::string& stackTrace, const std::string& summary) {
    for (const std::string* detail : {&logString, &stackTrace, &summary}) {
        Guarded("The crash reporter", [&] { LogHandler::TheSources().sendDetail(*detail); });
    }
}

void SendOwnLine(const std::string& logString, const std::string& stackTrace) {
    const Report outer = std::exchange(sending, Report::OfItsOwnLine);
    SendDetails(logString, stackTrace, {});
    sending = outer;
}

// Any thread may log, and only the main one may use the facade.
void OnLog(LogLevel level, std::string_view message) {
    if (level != LogLevel::Error || sending == Report::OfItsOwnLine) return;
    if (sending == Report::OfALine) {
        Scheduler::Post(
            [text = std::string(message), stack = Process::LoggersCallStack()] { SendOwnLine(text, stack); });
        return;
    }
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
    const Report outer = std::exchange(sending, Report::OfALine);
    SendDetails(logString, stackTrace, GetAdditionalAppData());
    sending = outer;
}

std::string LogHandler::GetAdditionalAppData() {
    if (isBuildingAdditionalAppDataString) return {};
    isBuildingAdditionalAppDataString = true;
    std::string text;
    try {
        const Sources& sources = TheSources();
        text += "Current scene: " + sources.activeSceneName() + "\n";
        text += fmt::format("Time spent in app: {}\n\n", sources.timeInApp());
    } catch (const std::exception& failure) {
        text += kFailedSummary + std::string(failure.what());
    } catch (...) {
        text += kFailedSummary + std::string("an unknown exception");
    }
    isBuildingAdditionalAppDataString = false;
    return text;
}

LogHandler::Sources& LogHandler::TheSources() {
    static Sources sources{
        .activeSceneName = [] { return Scenes::Active().name; },
        .timeInApp = &Time::Now,
        .sendDetail = &VoskSprout::Facade::SendDetailsToCrashLytics,
    };
    return sources;
}
