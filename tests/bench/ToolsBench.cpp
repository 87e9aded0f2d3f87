#include "bench/Budget.h"
#include "core/game/Game.h"
#include "hair/blobs/HairAttachedParticlesManager.h"

namespace {

constexpr double kSimBudgetMs = 2.0;
constexpr double kFrameBudgetMs = 16.7;
constexpr double kMemoryBudgetMb = 350.0;

// Round the long hair of the first character and back, for five seconds.
constexpr const char* kRound =
    "stroke 5 0.2,0.56 0.22,0.4 0.5,0.31 0.78,0.4 0.8,0.56 0.78,0.4 0.5,0.33 0.22,0.4 0.2,0.56";

void Combing(benchmark::State& state) {
    BenchedGame game(state, true);
    game->Run("seat 0; tool Comb; stroke 0.3 0.22,0.4 0.2,0.5");
    const Json stats = game.Measure(kRound);
    Report(state, "simMs p99", stats["simMs"]["p99"].Double(), kSimBudgetMs);
    Report(state, "frameMs p50", stats["frameMs"]["p50"].Double(), kFrameBudgetMs);
}
GAME_BENCHMARK(Combing);

// Drawn, because the hair worker has the time that drawing takes.
void HairTool(benchmark::State& state, const std::string& pickUp) {
    BenchedGame game(state, false);
    game->Run("seat 0; " + pickUp);
    game->SetDrawing(true);
    Report(state, "simMs p99", game.Measure(kRound)["simMs"]["p99"].Double(), kSimBudgetMs);
}
#define TOOL_BENCHMARK(station, tool) \
    BENCHMARK_CAPTURE(HairTool, tool, "station " #station "; tool " #tool)->Iterations(1)->UseRealTime()
TOOL_BENCHMARK(Cutting, Cut);
TOOL_BENCHMARK(Cutting, Trimmer);
TOOL_BENCHMARK(Cutting, ToolRazorHead);
TOOL_BENCHMARK(Cutting, Grow);
TOOL_BENCHMARK(Curling, Brush);
TOOL_BENCHMARK(Curling, Curler);
TOOL_BENCHMARK(Curling, Afroer);
TOOL_BENCHMARK(Braiding, Braider);
TOOL_BENCHMARK(Bands, Band);
TOOL_BENCHMARK(Shower, Towel);
TOOL_BENCHMARK(Shower, Blowdryier);

void Showering(benchmark::State& state) {
    BenchedGame game(state, true);
    game->Run("seat 0; station Shower");
    const Json stats = game.Measure("stroke 5 0.73,0.1 0.8,0.3 0.2,0.3 0.5,0.45");
    Report(state, "simMs p99", stats["simMs"]["p99"].Double(), kSimBudgetMs);
}
GAME_BENCHMARK(Showering);

void FullLather(benchmark::State& state) {
    constexpr int kMostRounds = 20;
    BenchedGame game(state, false);
    game->Run("seat 0; station Shower; tool Shampoo");
    const HairAttachedParticlesManager& blobs = *Game::Instance()->hairAttachedParticlesManager;
    const std::string lather = "stroke 4 0.2,0.62 0.25,0.48 0.5,0.41 0.75,0.48 0.8,0.62 0.7,0.55 0.5,0.46 0.3,0.55";
    for (int round = 0; round < kMostRounds && blobs.ActiveCount() < blobs.maxActiveParticles; ++round) {
        game->Run(lather);
    }
    game->SetDrawing(true);
    const bool full = blobs.ActiveCount() >= blobs.maxActiveParticles;
    Report(state, "simMs p99", game.Measure(lather)["simMs"]["p99"].Double(), kSimBudgetMs);
    if (!full) state.SkipWithError("the hair did not take all the blobs");
}
GAME_BENCHMARK(FullLather);

void WholeSalon(benchmark::State& state) {
    BenchedGame game(state, true);
    game->Run("seat 0");
    const Json stats = game.Measure(
        "station Shower; station Beard; station MakeUp; station MakeupStamps; station Clothes; station HatsGlasses;"
        "station Accessories; station Photo; station Cutting");
    Report(state, "resident MB", stats["rssMb"].Double(), kMemoryBudgetMb);
}
GAME_BENCHMARK(WholeSalon);

}  // namespace
