/*
 * Measures the rates of frames and fixed steps and draws them, with memory figures, as immediate
 * labels. The step callbacks add to two accumulators, and a routine turns these into averages
 * every `frequency` seconds and reads the memory at the same time. Drawing uses only the sampled
 * figures, so the text holds still between samples. Init claims the single instance, adds the
 * drawing layer and starts the routine.
 */
#include "devtools/overlays/FPSCounter.h"

#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Texture.h"
#include "engine/immediate/Immediate.h"
#include "engine/immediate/ImmediateLayer.h"
#include "engine/scene/Node.h"
#include "engine/task/Wait.h"

namespace {

constexpr float kSmoothRate = 30.0f;
constexpr float kCrawlingRate = 10.0f;
constexpr float kTightHeap = 0.75f;
constexpr size_t kMegabyte = 1'000'000;
constexpr int kMostDecimals = 10;
constexpr float kLinePitch = 20.0f;
constexpr float kMargin = 5.0f;
constexpr Vec2 kPlateScale{1.7f, 14.0f};

std::string MemoryText(std::string_view label, size_t bytes) {
    return fmt::format("{}: {}MB", label, bytes / kMegabyte);
}

}  // namespace

void FPSCounter::Rate::Count(float stepSeconds) {
    // Adds the rate of this one step, so Sample gives a mean of rates and not steps over time: at
    // scale 1, steps of 0.01 and 0.03 s give (100 + 33.3) / 2 = 66.7, not 50.
    accum += Time::Scale() / stepSeconds;
    ++frames;
}

void FPSCounter::Rate::Sample() {
    if (frames > 0) perSecond = accum / float(frames);
    accum = 0.0f;
    frames = 0;
}

void FPSCounter::Init() {
    // Without this a second call would find `_instance` already set, to this very object, and
    // destroy its own node.
    if (std::exchange(inited, true)) return;
    if (_instance) {
        GetNode().Destroy();
        return;
    }
    _instance = this;
    GetNode().KeepAcrossScenes();
    GetNode().Add<ImmediateLayer>(Delegate<>(this, &FPSCounter::OnGUI));
    StartFPS();
}

void FPSCounter::Show(bool show) {
    GetNode().SetActive(show);
}

void FPSCounter::Toggle() {
    Show(!GetNode().ActiveSelf());
}

void FPSCounter::StartFPS() {
    // Asked on enabling and at every fixed step, so the test keeps two routines from sampling the
    // same accumulators and cutting each other's intervals short.
    if (IsLive() && fpsRoutine.Done()) fpsRoutine = StartRoutine(SampleForEver());
}

void FPSCounter::StopFPS() {
    fpsRoutine.Cancel();
}

void FPSCounter::OnFrame() {
    _frameRate.Count(Time::Delta());
}

void FPSCounter::OnFixedStep() {
    _fixedRate.Count(Time::FixedStep());
    StartFPS();
}

Task<> FPSCounter::SampleForEver() {
    while (true) {
        _frameRate.Sample();
        _fixedRate.Sample();
        _memory = Process::MeasureMemory();
        _textureBytes = Texture::TotalBytes();
        co_await Wait::Seconds(frequency);
    }
}

std::string FPSCounter::TextOf(const Rate& rate) const {
    // Blank until there is a rate. The clamp matters because fmt throws on a negative precision.
    return rate.perSecond > 0.0f ? fmt::format("{:.{}f}", rate.perSecond, Clamp(nbDecimal, 0, kMostDecimals)) : "";
}

Color FPSCounter::ColorOf(const Rate& rate) const {
    if (!updateColor || rate.perSecond == 0.0f) return kWhite;
    // Frames of a thirtieth of a second add up to a hair under 30 a second.
    if (rate.perSecond >= kSmoothRate || Approximately(rate.perSecond, kSmoothRate)) return kGood;
    // What is left lies below the smooth rate: 20 gives red, while 10 or less gives yellow.
    return rate.perSecond > kCrawlingRate ? kBad : kCrawling;
}

Color FPSCounter::HeapColor(size_t usedBytes, size_t heapBytes) {
    // Both sizes are cut to whole megabytes before the division: 75.9 MB of 100 MB counts as 75 /
    // 100 = 0.75, which is not above the limit and stays green. A heap under one megabyte counts
    // as 0 and must not be divided by.
    const size_t heap = heapBytes / kMegabyte;
    const float share = heap == 0 ? 0.0f : float(usedBytes / kMegabyte) / float(heap);
    return share > kTightHeap ? kBad : kGood;
}

// The anti-aliasing is all the quality level that the engine has.
std::vector<FPSCounter::Line> FPSCounter::Lines() const {
    const float fps = _frameRate.perSecond;
    const std::string milliseconds = fps > 0.0f ? fmt::format("{:.1f}", 1000.0f / fps) : "";
    const Color heapColor = HeapColor(_memory.heapUsed, _memory.heapSize);
    return {
        {fmt::format("{} FPS {} ms", TextOf(_frameRate), milliseconds), ColorOf(_frameRate)},
        {fmt::format("{} Fixed Q: {}", TextOf(_fixedRate), Screen::Antialiasing()), ColorOf(_fixedRate)},
        {MemoryText("Heap Used", _memory.heapUsed), heapColor},
        {MemoryText("Heap Size", _memory.heapSize), heapColor},
        {MemoryText("Tot Rese", _memory.reserved), kWhite},
        {MemoryText("Tot Aloc", _memory.resident), kWhite},
        {MemoryText("Vid Aloc", _textureBytes), kWhite},
    };
}

void FPSCounter::OnGUI() const {
    // The default 75 by 10 becomes a plate 127.5 wide and 140 high plus the margin, which fits
    // seven lines at a pitch of 20. Another line in Lines() needs a larger scale.
    const Vec2 plate = startRect.Size() * kPlateScale;
    Immediate::Box({startRect.x - kMargin, startRect.y - kMargin, plate.x, plate.y + kMargin});
    Rect place = startRect;
    for (const Line& line : Lines()) {
        Immediate::Label(place, line.text, line.color);
        place.y += kLinePitch;
    }
}
