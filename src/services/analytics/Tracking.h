/*
 * Declares the event names, the parameter keys and the functions that send them, grouped by the
 * part of the game they describe. The grouped functions build their parameters and pass them to
 * LogEvent, which adds the common prefix. The General functions also keep the running state of the
 * app and scene, which diagnostic events read for their time and location.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"

class Station;
struct SceneInfo;

// The game's analytics events. Main thread only.
namespace Tracking {

// LogEvent adds this to each name, so the constants below are written without it.
inline constexpr const char* SnipvaleTrackingPrefix = "[Snipvale] ";

// Keys and values by turns.
using Pairs = std::vector<std::optional<std::string>>;

// `data` is an object, or null.
void LogEvent(const std::string& eventName, const Json& data);
// Builds an object from the pairs, by the rules of InsertPairsIntoDict. An empty list sends an
// empty object, not null.
void LogEvent(const std::string& eventName, const Pairs& keysAndValues);
// Sends an object with a single key. The value may be a number or text, as with the photo count
// and the button name.
void LogEvent(const std::string& eventName, const std::string& dataName, const Json& value);
// A key's first value wins; an absent key, and a last key without a value, are dropped.
void InsertPairsIntoDict(Json& dict, const Pairs& pairs);
std::string ToString(int value);

namespace General {
inline constexpr const char* AppStarted = "App Started";
inline constexpr const char* AppClosed = "App Closed";
inline constexpr const char* Duration = "Duration";

// Only Error and Exception are sent by SendCrashDetails; the other two are ignored there.
enum class LogType { Log, Warning, Error, Exception };

struct StackTraceException {
    std::string message;
    std::string stackTrace;
};

// The first use of any of these reports the start of the app.
float TimeInApp();
// Adds to the running total, which nothing here advances by itself. LogAppClosed reports that
// total.
void AddTimeInApp(float seconds);
// The reference is to the shared state, so its text changes with the next SetAppLocationContext.
// Copy it to keep the old value.
const std::string& AppLocationContext();
void SetAppLocationContext(std::string context);
// Whole seconds since the last SetLoadedScene, which each scene load also calls.
int TimeInScene();
const std::string& LoadedScene();
void SetLoadedScene(std::string scene);
void LogAppClosed();
// Sends a diagnostic event, and for an Exception also stores the message and stack for the next
// start to report.
void SendCrashDetails(const std::string& message, const std::string& stacktrace, LogType type);
void OnSceneLoaded(const SceneInfo& scene);
// Two lines of text: the seconds since launch, and those in the current scene.
std::string GetTimeSpentMessage();
std::string GetLastLoadedSceneMessage();
}  // namespace General

namespace CharacterSelect {
inline constexpr const char* CharacterSelected = "Character Selected";
inline constexpr const char* ButtonClick = "Button Click";
inline constexpr const char* ButtonName = "Button Name";
inline constexpr const char* CharacterName = "Character Name";
inline constexpr const char* HairName = "Hair Name";

void LogCharacterSelected(const std::string& characterName, const std::string& hairName);
void LogButtonClicked(const std::string& buttonName);
}  // namespace CharacterSelect

namespace Salon {
inline constexpr const char* StationEntry = "Station Entry";
inline constexpr const char* StationExit = "Station Exit";
inline constexpr const char* PhotoTaken = "Photo Taken";
inline constexpr const char* ChangeBorder = "Change Border";
inline constexpr const char* ItemSelect = "Item Select";
inline constexpr const char* ItemDrag = "Item Drag";
inline constexpr const char* ItemPlace = "Item Place";
inline constexpr const char* ToolSelect = "Tool Select";
inline constexpr const char* ToolUse = "Tool Use";
inline constexpr const char* PackageUnboxing = "Package Unboxing";

inline constexpr const char* StationName = "Station Name";
inline constexpr const char* Duration = "Duration";
inline constexpr const char* PhotoCount = "Photo Count";
inline constexpr const char* BorderName = "Border Name";
inline constexpr const char* ToolName = "Tool Name";
inline constexpr const char* ItemName = "Item Name";

// The station's label: "Hair, Cutting".
std::string GetStationTracking(const Station* station);
// The station may be null, which sends an empty station name. The same holds for the tool and
// unboxing events.
void LogItemEvent(const std::string& eventName, const std::string& itemName, const Station* station);
void LogToolEvent(const std::string& eventName, const std::string& toolName, const Station* station);
void LogPackageUnboxingEvent(const std::string& itemName, const Station* station);
void LogBorderChange(const std::string& borderName);
void LogPhotoTaken();
}  // namespace Salon

namespace Diagnostics {
inline constexpr const char* Diagnostic = "Diagnostic";
// Serves both as the event's name and as the settings key under which a crash waits for the next
// start.
inline constexpr const char* AppCrashed = "App Crashed";
inline constexpr const char* Title = "Title";
inline constexpr const char* Description = "Description";
inline constexpr const char* ErrorMessage = "Error Message";
inline constexpr const char* StackTrace = "Stack Trace";
inline constexpr const char* LastLoadedScenes = "Last Loaded Scenes";
inline constexpr const char* TimeSpent = "Time Spent";
inline constexpr const char* Reason = "Reason";

// The exception may be null. It is only read during the call, so a local one will do.
void LogDiagnosticEvent(const std::string& title, const std::string& message,
                        const General::StackTraceException* exception);
}  // namespace Diagnostics

}  // namespace Tracking
