/*
 * Averages the frame rate over half-second windows and keeps one whole number for each, from which
 * the session's mean and lowest figures are drawn. Starting sets a delay before the first sample,
 * and pausing the program sends both figures.
 */
#include "services/analytics/PerformanceTrackingController.h"

#include <numeric>

#include "core/game/Game.h"
#include "engine/base/Time.h"
#include "salon/tools/Tool.h"
#include "salon/tools/ToolManager.h"
#include "services/analytics/Tracking.h"

void PerformanceTrackingController::StartFPSLog(float waitToStartTime) {
    PerformanceTrackingController* self = Instance();
    if (!self) return;
    // Windows logged earlier are kept, so a restart adds to the same session's figures.
    self->_logFPS = true;
    self->_firstSampleTime = Time::Now() + waitToStartTime;
    self->_windowLeft = kWindowSeconds;
}

void PerformanceTrackingController::StopFPSLog() {
    if (Instance()) Instance()->_logFPS = false;
}

int PerformanceTrackingController::GetMedianFPS() {
    if (!Instance() || Instance()->_fpsLog.empty()) return 0;
    const std::vector<int>& windows = Instance()->_fpsLog;
    // The sum is 64-bit and the division drops the fraction: windows of 60, 58 and 31 give 149 / 3
    // = 49.
    return int(std::accumulate(windows.begin(), windows.end(), int64_t(0)) / std::ssize(windows));
}

int PerformanceTrackingController::GetLowestFPS() {
    return Instance() ? Instance()->_lowestFPS : kBestFPS;
}

void PerformanceTrackingController::LogMedianFPS() {
    Tracking::LogEvent("Performance-FPS-Median", "Session Median FPS", GetMedianFPS());
}

void PerformanceTrackingController::LogLowestFPS() {
    const Game* game = Game::Instance();
    if (!game) return;
    Tool* tool = game->toolManager->selectedTool();
    Tracking::LogEvent("Performance-FPS-Lowest", "Session Lowest FPS",
                       fmt::format("{} {}", GetLowestFPS(), tool ? tool->GetToolName() : ""));
}

void PerformanceTrackingController::OnFrame() {
    if (!_logFPS || Time::Now() <= _firstSampleTime) return;
    _windowLeft -= Time::Delta();
    // At a time scale of 1, a frame of 0.02 seconds adds 50 to the sum.
    _windowSum += Time::Scale() / Time::Delta();
    ++_windowFrames;
    if (_windowLeft > 0.0f) return;

    _fpsLog.push_back(int(std::nearbyint(_windowSum / float(_windowFrames))));
    // The lowest starts at kBestFPS, so a session that stays above 60 still reports 60.
    _lowestFPS = std::min(_lowestFPS, _fpsLog.back());
    _windowSum = 0.0f;
    _windowFrames = 0;
    _windowLeft = kWindowSeconds;
}

void PerformanceTrackingController::OnPause(bool paused) {
    if (!paused) return;
    LogMedianFPS();
    LogLowestFPS();
}
