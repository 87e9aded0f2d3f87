#include <benchmark/benchmark.h>

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/parts/CharacterAccessories.h"
#include "core/game/Game.h"
#include "drive/driver/Driver.h"
#include "engine/base/Codec.h"
#include "engine/math/Random.h"

namespace {

constexpr double kBudgetMs = 2.0;
constexpr int kFrames = 600;

// Ten seconds of a character who wears as many items as fit. The budget is for simMs at the 99th percentile.
void FiftyAccessories(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("snipvale-" + Codec::NewGuid());
    {
        Driver driver({.dataDir = folder, .draw = false});
        driver.Run("seat 0; station Accessories; wait 1");
        const CharacterAccessories& worn = *Game::Instance()->characterManager->characterInstance->characterAccessories;
        for (int i = 0; i < CharacterAccessories::maxAccessories; ++i) {
            const Vec2 place(Random::Range(0.2f, 0.8f), Random::Range(0.45f, 0.62f));
            driver.Stroke(0.6f, {driver.Place(i % 2 ? "icon0" : "icon1"), place, place});
            driver.Wait(0.2f);
        }
        driver.Stats();
        for (auto _ : state) {
            driver.Step();
        }
        state.counters["simMs p99"] = driver.Stats()["simMs"]["p99"].Double();
        state.counters["budget"] = kBudgetMs;
        if (worn.accessoriesCount() < CharacterAccessories::maxAccessories) state.SkipWithError("not all items stuck");
    }
    std::filesystem::remove_all(folder);
}

// A fixed count, so that the game is started only once.
BENCHMARK(FiftyAccessories)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
