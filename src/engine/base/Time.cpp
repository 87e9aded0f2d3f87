/*
 * Holds the one clock that the engine reads, in scaled and unscaled seconds. Advance moves it once
 * a frame, and the readers return what it stored, so they agree throughout the frame. Real and
 * Calendar follow the system's clocks until Simulate sets a start; from then on they follow the
 * unscaled time.
 */
#include "engine/base/Time.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "engine/base/Log.h"

namespace Time {
namespace {

using namespace std::chrono;

constexpr float kShortestFrame = 1e-6f;
constexpr float kLongestFrame = 1.0f / 3.0f;
constexpr float kSmoothing = 0.2f;

struct Clock {
    // Sums are kept as doubles: near 100 s a float moves in steps of about 0.000008 s and would
    // swallow the shortest frame.
    double now = 0.0;
    double unscaledNow = 0.0;
    double sceneLoadedAt = 0.0;
    float delta = 1.0f / 60.0f;
    float smoothDelta = delta;
    float unscaledDelta = delta;
    float scale = 1.0f;
    float fixedStep = kDefaultFixedStep;
    int frame = 0;
    steady_clock::time_point began = steady_clock::now();
    std::optional<system_clock::time_point> simulatedFrom;
} clock;

}  // namespace

float Now() {
    return float(clock.now);
}

float Delta() {
    return clock.delta;
}

float SmoothDelta() {
    return clock.smoothDelta;
}

float UnscaledNow() {
    return float(clock.unscaledNow);
}

float UnscaledDelta() {
    return clock.unscaledDelta;
}

float SinceSceneLoad() {
    return float(clock.now - clock.sceneLoadedAt);
}

int Frame() {
    return clock.frame;
}

float Scale() {
    return clock.scale;
}

void SetScale(float scale) {
    clock.scale = std::max(0.0f, scale);
}

float FixedStep() {
    return clock.fixedStep;
}

void SetFixedStep(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0f)) {
        Log::Warning("A fixed step of {} s would never end; it stays {} s", seconds, clock.fixedStep);
        return;
    }
    clock.fixedStep = seconds;
}

double Real() {
    return clock.simulatedFrom ? clock.unscaledNow : duration<double>(steady_clock::now() - clock.began).count();
}

system_clock::time_point Calendar() {
    if (!clock.simulatedFrom) return system_clock::now();
    // Unscaled time drives the date, so SetScale does not affect it: 90 unscaled seconds after a
    // start at 12:00:00 it is 12:01:30.
    return *clock.simulatedFrom + duration_cast<system_clock::duration>(duration<double>(clock.unscaledNow));
}

LocalDate Local() {
    const system_clock::time_point now = Calendar();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm date{};
    // A simulated run must not depend on where in the world it is made.
    (clock.simulatedFrom ? gmtime_r : localtime_r)(&seconds, &date);
    const int millisecond = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec, millisecond};
}

void Reset() {
    // Also drops a simulated start and restarts Real, so Simulate has to come after this.
    clock = {};
}

void Simulate(system_clock::time_point start) {
    clock.simulatedFrom = start;
}

void Advance(float unscaledSeconds) {
    clock.unscaledDelta = std::max(unscaledSeconds, kShortestFrame);
    // The cap comes before the scale and the floor after it. A frame of 0.5 s gives 0.333 s at
    // scale 1 and 0.667 s at scale 2; at scale 0 it still gives 0.000001 s, so dividing by it
    // stays possible. The unscaled length keeps the full 0.5 s.
    clock.delta = std::max(std::min(unscaledSeconds, kLongestFrame) * clock.scale, kShortestFrame);
    // Goes a fifth of the way to the new length, so one slow frame shows only in part: from 0.0167
    // s, a frame of 0.1 s gives 0.0333 s.
    clock.smoothDelta += (clock.delta - clock.smoothDelta) * kSmoothing;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

void MarkSceneLoad() {
    clock.sceneLoadedAt = clock.now;
}

}  // namespace Time
