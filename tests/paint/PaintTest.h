/*
 * Base fixture for the paint tests: it starts the game on a scratch folder, seats a customer and
 * clears the make-up. The static helpers go through Game::Instance at each call, so they still fit
 * after a scene has been loaded anew.
 */
#pragma once

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "core/game/Game.h"
#include "drive/driver/Driver.h"
#include "engine/gfx/RenderTexture.h"
#include "paint/color/ColorManager.h"
#include "paint/engine/PaintManager.h"
#include "support/EngineTest.h"
#include "support/Expect.h"

// The salon, with a character whose hair leaves the face free and whose make-up has been taken off.
class PaintTest : public testing::Test {
protected:
    PaintTest() {
        driver.Run("seat 1");
        Engine().ClearTarget(PaintTarget::Makeup);
    }
    // Fails a test whose driver has reported errors, even if its own checks passed. The members
    // still exist while this body runs.
    ~PaintTest() override { EXPECT_EQ(driver.Errors(), std::vector<std::string>()); }

    static Game& Salon() { return *Game::Instance(); }
    static PaintManager& Engine() { return *Salon().paintManager; }
    static Character& Customer() { return *Salon().characterManager->characterInstance; }
    static Color Chosen(ColorPicker slot) { return Salon().colorManager->GetActiveColor(slot); }
    static void Choose(ColorPicker slot, const Color& color) {
        Salon().colorManager->SetActiveGradient(slot, Gradient(color, color), false);
    }

    // Reads the merged layer only; a stroke that is still open is not in it.
    static Image Layer(PaintTarget target = PaintTarget::Makeup) {
        return Engine().paintTargetManager.GetPaintBundle(target)->targetTexture->Read();
    }

    // The texels of the make-up layer that are at least half covered, on an area and off it.
    struct Coverage {
        int inside = 0;
        int outside = 0;
    };
    static Coverage CoverageOf(PaintMaskAreaType area = PaintMaskAreaType::None) {
        const Image layer = Layer();
        Coverage coverage;
        for (int y = 0; y < layer.height; ++y) {
            for (int x = 0; x < layer.width; ++x) {
                // 136 of 255 is about 0.53, so paint at an opacity of exactly 0.5 is not counted.
                if (layer.At(x, y).a < 136) continue;
                // Takes the middle of the texel: in a layer 4 wide, x = 0 gives u = 0.125.
                const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(layer.width, layer.height);
                ++(Engine().CheckPaintMask(uv, area, PaintMaskSpace::PaintArea) ? coverage.inside : coverage.outside);
            }
        }
        return coverage;
    }

    // Must stay above the driver, which takes its path when built and is destroyed before it.
    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false}};
};
