#include "bench/Budget.h"
#include "character/record/CharacterDataVariation.h"
#include "character/save/ISaveSystem.h"
#include "core/game/Game.h"
#include "core/inject/VoskInjector.h"
#include "scenes/character/PreMadeCharacters.h"

namespace {

constexpr double kFrameBudgetMs = 25.0;
constexpr double kPagingSimBudgetMs = 16.0;
constexpr double kWayInBudgetMs = 500.0;
constexpr double kGrowthBudgetMb = 5.0;
constexpr int kFullBook = 100;

void OpenBook(benchmark::State& state) {
    BenchedGame game(state, true);
    game->Run("menu");
    Report(state, "frameMs p50", game.Measure("wait 2")["frameMs"]["p50"].Double(), kFrameBudgetMs);
}
GAME_BENCHMARK(OpenBook);

void PagingAFullBook(benchmark::State& state) {
    BenchedGame game(state, false);
    game->Step();
    const std::vector<PreMadeCharacter> looks = PreMadeCharacters();
    for (int i = 0; i < kFullBook; ++i) {
        Vosk::Inject::VoskInjector::Resolve<ISaveSystem>()->Save(*looks[i % looks.size()].variation.Load(), "", -1);
    }
    game->Run("menu; tap tabs; menu");
    std::string script = "menu";
    for (int page = 1; page < kFullBook / 4; ++page) {
        script += "; tap next; menu";
    }
    Report(state, "simMs max", game.Measure(script)["simMs"]["max"].Double(), kPagingSimBudgetMs);
}
GAME_BENCHMARK(PagingAFullBook);

// From the frame in which the book goes, under the full cover, to the salon's first picture with its character.
void FromChoiceToSalon(benchmark::State& state) {
    BenchedGame game(state, true);
    game->Run("menu; tap polaroid1");
    std::chrono::duration<double, std::milli> work{};
    for (auto _ : state) {
        while (!Game::Instance() || !Game::Instance()->isAsyncSetupDone()) {
            const auto began = std::chrono::steady_clock::now();
            game->Step();
            if (Game::Instance()) work += std::chrono::steady_clock::now() - began;
        }
    }
    Report(state, "work ms", work.count(), kWayInBudgetMs);
}
GAME_BENCHMARK(FromChoiceToSalon);

void TripsToTheSalon(benchmark::State& state) {
    BenchedGame game(state, false);
    const std::string trips = "enter 0; leave; enter 1; leave; enter 2; leave; enter 3; leave";
    const double before = game->Run(trips + "; stats")["rssMb"].Double();
    Report(state, "growth MB", game.Measure(trips + "; " + trips)["rssMb"].Double() - before, kGrowthBudgetMb);
}
GAME_BENCHMARK(TripsToTheSalon);

}  // namespace
