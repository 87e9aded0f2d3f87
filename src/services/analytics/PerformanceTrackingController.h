#pragma once

#include <vector>

#include "core/update/SingleBehaviour.h"

// Samples the frame rate while it is told to, and reports on it whenever the program is paused.
// The static operations do nothing, or answer as for an empty log, when there is no instance.
class PerformanceTrackingController : public SingleBehaviour<PerformanceTrackingController> {
public:
    static void StartFPSLog(float waitToStartTime = 1.0f);
    static void StopFPSLog();
    // The mean of the windows, whatever the name says.
    static int GetMedianFPS();
    static int GetLowestFPS();
    static void LogMedianFPS();
    // Only in the salon.
    static void LogLowestFPS();

protected:
    void OnFrame() override;
    void OnPause(bool paused) override;

private:
    static constexpr float kWindowSeconds = 0.5f;
    static constexpr int kBestFPS = 60;

    bool _logFPS = false;
    float _firstSampleTime = 0.0f;
    float _windowLeft = 0.0f;
    float _windowSum = 0.0f;
    int _windowFrames = 0;
    std::vector<int> _fpsLog;
    int _lowestFPS = kBestFPS;
};
