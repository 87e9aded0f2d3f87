#include <benchmark/benchmark.h>

#include "core/game/Game.h"
#include "drive/driver/Driver.h"
#include "engine/base/Codec.h"

namespace {

// All that leaving the salon stores: the capture, both face layers read back and encoded, the package and the index,
// flushed to disk. The budget is 100 ms.
void SaveCharacter(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("snipvale-" + Codec::NewGuid());
    {
        Driver driver({.dataDir = folder, .draw = false});
        driver.Run("enter 0");
        for (auto _ : state) {
            Game::Instance()->SaveCurrentCharacterToTemp();
        }
        if (!driver.Errors().empty()) state.SkipWithError(driver.Errors().front().c_str());
    }
    std::filesystem::remove_all(folder);
}

// A fixed count, so that the game is started only once.
BENCHMARK(SaveCharacter)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
