#include "bench/Budget.h"

namespace {

constexpr double kSimBudgetMs = 2.0;
constexpr double kMagnifiedFrameBudgetMs = 25.0;

void PaintingStroke(benchmark::State& state) {
    BenchedGame game(state, true);
    game->Run("seat 0; station FacePaint; wait 1; stroke 0.5 lips chin");
    const Json stats = game.Measure("stroke 8 lips 0.3,0.45 forehead 0.7,0.45 chin leftEye rightEye lips");
    Report(state, "simMs p99", stats["simMs"]["p99"].Double(), kSimBudgetMs);
    Report(state, "frameMs p50", stats["frameMs"]["p50"].Double(), kMagnifiedFrameBudgetMs);
}
GAME_BENCHMARK(PaintingStroke);

void Spraying(benchmark::State& state) {
    BenchedGame game(state, true);
    game->Run("seat 0; station Colour; wait 1");
    const Json stats = game.Measure("stroke 5 0.22,0.55 0.3,0.35 crown 0.7,0.35 0.78,0.55");
    Report(state, "simMs p99", stats["simMs"]["p99"].Double(), kSimBudgetMs);
}
GAME_BENCHMARK(Spraying);

}  // namespace
