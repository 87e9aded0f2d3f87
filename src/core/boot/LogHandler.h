#pragma once

#include <functional>
#include <string>

#include "engine/base/Log.h"

// Passes every logged error on to the crash reporter, with a summary of where the game stood. A worker's line is sent
// from the main thread.
namespace LogHandler {

// Does nothing the second time.
void Init();
void SendCrashDetails(const std::string& logString, const std::string& stackTrace, LogLevel type);
// Never fails: what went wrong while building it ends the text. Empty when asked for while one is being built.
std::string GetAdditionalAppData();

// What the summary reads of the game and where the details go. Tests put their own in place; main thread only.
struct Sources {
    std::function<std::string()> activeSceneName;
    std::function<float()> timeInApp;
    std::function<void(const std::string&)> sendDetail;
};
Sources& TheSources();

}  // namespace LogHandler
