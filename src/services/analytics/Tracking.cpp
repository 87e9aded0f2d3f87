/*
 * Names and sends the game's events, all of which leave through one function that adds the prefix.
 * The time in the app, the location and the current scene live in one shared state, and the first
 * access to it hooks scene loads and error logging and reports the start. Logged errors are posted
 * to the scheduler and come back as diagnostic events; an uncaught one is also stored in the
 * settings, to be reported at the next start.
 */
#include "services/analytics/Tracking.h"

#include "engine/app/App.h"
#include "engine/base/Guarded.h"
#include "engine/base/Process.h"
#include "engine/base/Settings.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/task/Scheduler.h"
#include "salon/stations/Station.h"
#include "services/sdk/Facade.h"

namespace Tracking {
namespace {

struct GeneralState {
    float timeInApp = 0.0f;
    std::string appLocationContext;
    std::string loadedScene;
    float sceneLoadTime = 0.0f;
};

// An error that comes of reporting one is not reported, or there would be no end to them. Nor is it sent once more,
// as the crash reporter sends its own: here only the sending can fail, and the line that says so reads as a crash,
// which would be kept for the next start in place of a real one.
thread_local bool reportingError = false;

void ReportError(const std::string& message, const std::string& stack, General::LogType type) {
    // While this is set, OnLog drops the error lines that the sending itself writes on this
    // thread.
    reportingError = true;
    Guarded("Could not report an error", [&] { General::SendCrashDetails(message, stack, type); });
    reportingError = false;
}

// Any thread may log, and only the main one may send.
void OnLog(LogLevel level, std::string_view message) {
    if (level != LogLevel::Error || reportingError) return;
    // Whether the line comes from an uncaught exception is read now, as it may no longer hold when
    // the posted task runs.
    const auto type = IsLoggingUncaught() ? General::LogType::Exception : General::LogType::Error;
    // The message is only a view, so it is copied for the later task. The stack is taken here too,
    // since inside the task it would no longer show who logged.
    Scheduler::Post(
        [type, text = std::string(message), stack = Process::LoggersCallStack()] { ReportError(text, stack, type); });
}

void ReportStart() {
    Scenes::Loaded().Add(&General::OnSceneLoaded);
    Log::AddHook(&OnLog);
    // The active scene loaded before the handler was added, so it is passed on by hand.
    General::OnSceneLoaded(Scenes::Active());
    // This is the crash stored by an earlier run. Deleting it once it is sent keeps it from being
    // reported at every start.
    if (Settings::Has(Diagnostics::AppCrashed)) {
        LogEvent(Diagnostics::AppCrashed, Diagnostics::Reason, Settings::GetString(Diagnostics::AppCrashed));
        Settings::Delete(Diagnostics::AppCrashed);
    }
    LogEvent(General::AppStarted, Json());
}

GeneralState state;
bool started = false;

// A later run of the program reports its own start.
void ForgetRun() {
    Log::RemoveHook(&OnLog);
    state = {};
    started = false;
}

GeneralState& State() {
    // The flag must be raised before ReportStart, which comes back here through OnSceneLoaded and
    // SetLoadedScene. That inner call then gets the state at once instead of starting again
    // without end.
    if (std::exchange(started, true)) return state;
    App::ForgetAtEnd(&ForgetRun);
    ReportStart();
    return state;
}

}  // namespace

void LogEvent(const std::string& eventName, const Json& data) {
    // "App Started" goes out as "[Snipvale] App Started".
    VoskSprout::Facade::TrackEvent(SnipvaleTrackingPrefix + eventName, data, false);
}

void LogEvent(const std::string& eventName, const Pairs& keysAndValues) {
    Json parameters = Json::Object();
    InsertPairsIntoDict(parameters, keysAndValues);
    LogEvent(eventName, parameters);
}

void LogEvent(const std::string& eventName, const std::string& dataName, const Json& value) {
    LogEvent(eventName, Json::Object({{dataName, value}}));
}

// The pairs "a", "1", "a", "2", "b" give only a = "1": the second "a" is already present, and "b"
// has no value.
void InsertPairsIntoDict(Json& dict, const Pairs& pairs) {
    std::optional<std::string> key;
    for (const auto& element : pairs) {
        if (!key) {
            key = element;
            continue;
        }
        // An absent value is stored as null, so its key still appears in the event.
        if (!dict.Has(*key)) dict.Set(*key, element ? Json(*element) : Json());
        key.reset();
    }
}

std::string ToString(int value) {
    return std::to_string(value);
}

float General::TimeInApp() {
    return State().timeInApp;
}

void General::AddTimeInApp(float seconds) {
    State().timeInApp += seconds;
}

const std::string& General::AppLocationContext() {
    return State().appLocationContext;
}

void General::SetAppLocationContext(std::string context) {
    State().appLocationContext = std::move(context);
}

int General::TimeInScene() {
    // Whole seconds, with the fraction dropped: 12.9 seconds count as 12.
    return int(Time::Now() - State().sceneLoadTime);
}

const std::string& General::LoadedScene() {
    return State().loadedScene;
}

void General::SetLoadedScene(std::string scene) {
    State().loadedScene = std::move(scene);
    // Setting the name also restarts the scene's clock, even when the name is the same.
    State().sceneLoadTime = Time::Now();
}

void General::LogAppClosed() {
    // TimeInApp is read before the event is sent, so if this is the first use, the start is
    // reported ahead of the close. A time of 95.7 seconds is sent as the text "95".
    LogEvent(AppClosed, Duration, ToString(int(TimeInApp())));
}

void General::SendCrashDetails(const std::string& message, const std::string& stacktrace, LogType type) {
    // Plain logs and warnings are dropped here.
    if (type != LogType::Error && type != LogType::Exception) return;
    const bool crashed = type == LogType::Exception;
    const StackTraceException exception{message, stacktrace};
    Diagnostics::LogDiagnosticEvent(crashed ? "Console Exception Log" : "Console Error Log", message, &exception);
    // Only exceptions are stored, and a later one overwrites an earlier one, so the next start
    // reports the last.
    if (crashed) Settings::SetString(Diagnostics::AppCrashed, message + " \n " + stacktrace);
}

void General::OnSceneLoaded(const SceneInfo& scene) {
    SetLoadedScene(scene.name);
}

std::string General::GetTimeSpentMessage() {
    return fmt::format("Time spent since launch: {} sec\nTime spend in last scene: {} sec\n", Time::Now(),
                       TimeInScene());
}

std::string General::GetLastLoadedSceneMessage() {
    // This is the context given to SetAppLocationContext, not the name of the loaded scene.
    return AppLocationContext();
}

void CharacterSelect::LogCharacterSelected(const std::string& characterName, const std::string& hairName) {
    LogEvent(CharacterSelected, Pairs{CharacterName, characterName, HairName, hairName});
}

void CharacterSelect::LogButtonClicked(const std::string& buttonName) {
    LogEvent(ButtonClick, ButtonName, buttonName);
}

std::string Salon::GetStationTracking(const Station* station) {
    // Without a station the label is empty, and the item and tool events still carry the key.
    return station ? station->GetMultiStationName() + ", " + station->GetStationName() : "";
}

void Salon::LogItemEvent(const std::string& eventName, const std::string& itemName, const Station* station) {
    LogEvent(eventName, Pairs{ItemName, itemName, StationName, GetStationTracking(station)});
}

void Salon::LogToolEvent(const std::string& eventName, const std::string& toolName, const Station* station) {
    LogEvent(eventName, Pairs{ToolName, toolName, StationName, GetStationTracking(station)});
}

void Salon::LogPackageUnboxingEvent(const std::string& itemName, const Station* station) {
    LogItemEvent(PackageUnboxing, itemName, station);
}

void Salon::LogBorderChange(const std::string& borderName) {
    LogEvent(ChangeBorder, BorderName, borderName);
}

void Salon::LogPhotoTaken() {
    // Counts for as long as the process lives, so the first photo sends 1 and the number doesn't
    // restart with a new scene.
    static int photoCount = 0;
    LogEvent(PhotoTaken, PhotoCount, ++photoCount);
}

void Diagnostics::LogDiagnosticEvent(const std::string& title, const std::string& message,
                                     const General::StackTraceException* exception) {
    // Without an exception, the error message and stack trace are sent as empty strings, so the
    // event has the same keys in both cases.
    LogEvent(Diagnostic, Json::Object({
                             {Title, title},
                             {Description, message},
                             {ErrorMessage, exception ? exception->message : ""},
                             {StackTrace, exception ? exception->stackTrace : ""},
                             {TimeSpent, General::GetTimeSpentMessage()},
                             {LastLoadedScenes, General::GetLastLoadedSceneMessage()},
                         }));
}

}  // namespace Tracking
