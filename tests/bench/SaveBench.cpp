#include <benchmark/benchmark.h>

#include "core/game/Game.h"
#include "drive/driver/Driver.h"
#include "engine/base/Codec.h"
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
// flushed to disk. The budget is 100 ms.
void SaveCharacter(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("snipvale-" + Codec::NewGuid());
    {
        Driver driver({.dataDir = folder, .draw = false});
        driver.Run("seat 0");
        CoverFaceInPaint();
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
