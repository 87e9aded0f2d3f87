#pragma once

#include <chrono>

// The frame's clock. The app advances it between frames, so the hair worker may read it too.
namespace Time {

// The fixed step that each scene begins with.
inline constexpr float kDefaultFixedStep = 0.02f;

// Scaled seconds at the start of this frame.
float Now();
// Scaled length of the last frame: never 0, and at most a third of a second before scaling.
float Delta();
float SmoothDelta();
float UnscaledNow();
float UnscaledDelta();
// Scaled seconds since the current scene was made.
float SinceSceneLoad();
int Frame();

float Scale();
void SetScale(float scale);

// Scaled seconds between fixed steps. A scene that wants another sets it while it is made; a length that is not above
// 0 is refused.
float FixedStep();
void SetFixedStep(float seconds);

// Seconds since the app began, moving within a frame too. A simulated clock moves only between frames.
double Real();
// The calendar's time, which a simulated clock drives as well.
std::chrono::system_clock::time_point Calendar();

struct LocalDate {
    int year, month, day;  // months and days count from 1
    int hour, minute, second, millisecond;
};
LocalDate Local();

// For the app and for tests.
void Reset();
void Simulate(std::chrono::system_clock::time_point start);
void Advance(float unscaledSeconds);
void MarkSceneLoad();

}  // namespace Time
