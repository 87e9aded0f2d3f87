#pragma once

#include <string>

#include "engine/base/Log.h"

// Passes every logged error on to the crash reporter, with a summary of where the game stood.
namespace LogHandler {

// Does nothing the second time.
void Init();
void SendCrashDetails(const std::string& logString, const std::string& stackTrace, LogLevel type);
std::string GetAdditionalAppData();

}  // namespace LogHandler
