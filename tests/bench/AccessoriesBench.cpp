#include "bench/Budget.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/parts/CharacterAccessories.h"
#include "core/game/Game.h"
#include "engine/math/Random.h"
#include "hair/worker/MultithreadedUpdateManager.h"

namespace {

constexpr double kBudgetMs = 2.0;

// Combing a character who wears as many items as fit.
void FiftyAccessories(benchmark::State& state) {
    BenchedGame game(state, false);
    game->Run("seat 0; station Accessories; wait 1");
    const CharacterAccessories& worn = *Game::Instance()->characterManager->characterInstance->characterAccessories;
    for (int i = 0; i < CharacterAccessories::maxAccessories; ++i) {
        const Vec2 place(Random::Range(0.2f, 0.8f), Random::Range(0.45f, 0.62f));
        game->Stroke(0.6f, {game->Place(i % 2 ? "icon0" : "icon1"), place, place});
        game->Wait(0.2f);
    }
    game->Run("station Cutting; tool Comb");
    game->SetDrawing(true);
    const Json stats = game.Measure("stroke 5 0.5,0.12 0.22,0.4 0.2,0.56 0.5,0.31 0.78,0.4 0.8,0.56");
    Report(state, "simMs p99", stats["simMs"]["p99"].Double(), kBudgetMs);
    Game::Instance()->updateManager->WaitForThread();
    if (worn.accessoriesCount() < CharacterAccessories::maxAccessories) state.SkipWithError("not all items stuck");
}
GAME_BENCHMARK(FiftyAccessories);

}  // namespace
