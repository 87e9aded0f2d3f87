#include <benchmark/benchmark.h>

#include "drive/driver/Driver.h"
#include "engine/base/Codec.h"

namespace {

constexpr double kSimBudgetMs = 2.0;
constexpr double kFrameBudgetMs = 25.0;
constexpr int kFrames = 600;

// Ten seconds of face paint in circles under the magnifier, with everything drawn.
void PaintingStroke(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("snipvale-" + Codec::NewGuid());
    {
        Driver driver({.dataDir = folder});
        driver.Run("enter 0; station FacePaint; wait 1; down 0 lips; wait 0.5; stats");
        float angle = 0.0f;
        for (auto _ : state) {
            angle += 0.07f;
            driver.Move(0, Vec2(0.5f, 0.43f) + Vec2(0.2f * std::sin(angle), 0.1f * std::cos(angle)));
        }
        const Json stats = driver.Stats();
        state.counters["simMs p99"] = stats["simMs"]["p99"].Double();
        state.counters["budget"] = kSimBudgetMs;
        state.counters["frameMs p50"] = stats["frameMs"]["p50"].Double();
        state.counters["frame budget"] = kFrameBudgetMs;
        if (!driver.Errors().empty()) state.SkipWithError(driver.Errors().front().c_str());
    }
    std::filesystem::remove_all(folder);
}

// A fixed count, so that the game is started only once.
BENCHMARK(PaintingStroke)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
