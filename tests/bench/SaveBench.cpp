#include "bench/Budget.h"
#include "core/game/Game.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/math/Random.h"
#include "paint/engine/PaintManager.h"

namespace {

// Blots of every colour from ear to ear, which pack far worse than the clear layer of a fresh face.
void CoverFaceInPaint() {
    Image blots(96, 96);
    for (Color32& pixel : blots.pixels) {
        pixel = Color(Random::Value(), Random::Value(), Random::Value(), Random::Value());
    }
    const auto& layer = Game::Instance()->paintManager->paintTargetManager.GetPaintBundle(PaintTarget::Makeup);
    Graphics::Blit(std::make_shared<Texture>(std::move(blots)), *layer->targetTexture);
}

// All that leaving the salon stores: the capture, both face layers read back and encoded, the package and the index,
// flushed to disk.
void SaveCharacter(benchmark::State& state) {
    constexpr double kBudgetMs = 100.0;
    BenchedGame game(state, false);
    game->Run("seat 0");
    CoverFaceInPaint();
    double slowest = 0.0;
    for (auto _ : state) {
        slowest = std::max(slowest, MillisecondsOf([] { Game::Instance()->SaveCurrentCharacterToTemp(); }));
    }
    Report(state, "slowest ms", slowest, kBudgetMs);
}

// A fixed count, so that the game is started only once.
BENCHMARK(SaveCharacter)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
