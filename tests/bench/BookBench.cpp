#include "bench/Budget.h"
#include "character/record/CharacterDataVariation.h"
#include "character/save/ISaveSystem.h"
#include "core/game/Game.h"
#include "core/inject/VoskInjector.h"
#include "engine/gfx/Image.h"
#include "scenes/character/PreMadeCharacters.h"

namespace {

constexpr double kFrameBudgetMs = 25.0;
constexpr double kPagingSimBudgetMs = 16.0;
constexpr double kWayInBudgetMs = 500.0;
constexpr double kGrowthBudgetMb = 5.0;
constexpr int kFullBook = 100;

void Launch(benchmark::State& state) {
    std::optional<BenchedGame> game;
    for (auto _ : state) {
        Report(state, "ms to first frame", MillisecondsOf([&] { game.emplace(state, true)->Step(); }), kWayInBudgetMs);
    }
}
GAME_BENCHMARK(Launch);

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
    game->SetDrawing(true);
    Report(state, "simMs max", game.Measure(script)["simMs"]["max"].Double(), kPagingSimBudgetMs);
}
GAME_BENCHMARK(PagingAFullBook);

// From the frame in which the book goes, under the full cover, to the salon's first picture with its character.
void FromChoiceToSalon(benchmark::State& state) {
    BenchedGame game(state, true);
    game->Run("menu; tap polaroid1");
    double work = 0.0;
    for (auto _ : state) {
        while (!Game::Instance() || !Game::Instance()->isAsyncSetupDone()) {
            const double frame = MillisecondsOf([&] { game->Step(); });
            if (Game::Instance()) work += frame;
        }
    }
    Report(state, "work ms", work, kWayInBudgetMs);
}
GAME_BENCHMARK(FromChoiceToSalon);

// Thirty trips after the third. The last frame of each visit and of each return is drawn, as that is what loads the
// art.
void TripsToTheSalon(benchmark::State& state) {
    BenchedGame game(state, false);
    const auto travel = [&](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            game->Run(fmt::format("enter {}", trip % 3));
            std::ignore = game->GetApp().Screenshot();
            game->Run("leave");
            std::ignore = game->GetApp().Screenshot();
        }
        return game->Stats()["rssMb"].Double();
    };
    const double before = travel(3);
    for (auto _ : state) {
        Report(state, "growth MB", travel(30) - before, kGrowthBudgetMb);
    }
}
GAME_BENCHMARK(TripsToTheSalon);

}  // namespace
