#include <cstdlib>

#include "bench/Budget.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "core/game/Game.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/strand/Hair.h"
#include "hair/worker/MultithreadedUpdateManager.h"

namespace {

constexpr double kStepBudgetMs = 0.3;

thread_local size_t allocations = 0;

// The worst that a step can be: every strand shows, springs, sinks and is rasterised.
void MeasureSteps(benchmark::State& state, CharacterHairs& hairs) {
    for (Hair* hair : hairs.hairs) {
        hair->isVisuallyRemoved = hair->customLineRenderer->isInvisible = false;
        hair->length = hair->maxLength();
        hair->touchDownFrames = 5;
        hair->ResetHair();
    }
    size_t allocated = 0;
    double milliseconds = 0.0;
    for (auto _ : state) {
        for (Hair* hair : hairs.hairs) {
            if (hair->goDownFramesLeft > 0) continue;
            hair->ResetHair();
            hair->SetGoDownTotalFrames(20);
        }
        const size_t before = allocations;
        milliseconds += MillisecondsOf([&] { hairs.HairUpdate(false); });
        allocated += allocations - before;
    }
    Report(state, "ms a step", milliseconds / double(state.iterations()), kStepBudgetMs);
    Report(state, "allocations", double(allocated), 0.0);
}

void HairStep(benchmark::State& state) {
    BenchedGame game(state, false);
    game->Run("seat 0");
    Game::Instance()->updateManager->WaitForThread();
    MeasureSteps(state, *Game::Instance()->characterManager->characterInstance->characterHairs);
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
