#include <benchmark/benchmark.h>

#include <cstdlib>

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "core/game/Game.h"
#include "drive/driver/Driver.h"
#include "engine/base/Codec.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/strand/Hair.h"
#include "hair/worker/MultithreadedUpdateManager.h"

namespace {

thread_local size_t allocations = 0;

// The worst that a step can be: every strand shows, springs, sinks and is rasterised. The budget is 0.3 ms.
void MeasureSteps(benchmark::State& state, CharacterHairs& hairs) {
    for (Hair* hair : hairs.hairs) {
        hair->isVisuallyRemoved = hair->customLineRenderer->isInvisible = false;
        hair->length = hair->maxLength();
        hair->touchDownFrames = 5;
        hair->ResetHair();
    }
    size_t allocated = 0;
    for (auto _ : state) {
        for (Hair* hair : hairs.hairs) {
            if (hair->goDownFramesLeft > 0) continue;
            hair->ResetHair();
            hair->SetGoDownTotalFrames(20);
        }
        const size_t before = allocations;
        hairs.HairUpdate();
        allocated += allocations - before;
    }
    state.counters["strands"] = hairs.hairCount;
    state.counters["allocations"] = double(allocated);
    if (allocated > 0) state.SkipWithError("A hair step allocated memory");
}

void HairStep(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("snipvale-" + Codec::NewGuid());
    {
        Driver driver({.dataDir = folder, .draw = false, .start = {}});
        driver.Run("seat 0");
        const Game& game = *Game::Instance();
        game.updateManager->WaitForThread();
        MeasureSteps(state, *game.characterManager->characterInstance->characterHairs);
    }
    std::filesystem::remove_all(folder);
}

// A fixed count, so that the game is started only once.
BENCHMARK(HairStep)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace

// Not inlined, or the compiler takes the free below for a mismatch.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
