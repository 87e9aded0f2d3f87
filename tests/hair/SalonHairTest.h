#pragma once

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "core/game/Game.h"
#include "drive/driver/Driver.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/ribbon/HairRenderer.h"
#include "hair/strand/Hair.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "support/EngineTest.h"

// The salon with its first character in the chair, and the hair worker at rest between steps.
class SalonHairTest : public testing::Test {
protected:
    SalonHairTest() {
        driver.Run("seat 0");
        Step(0);
    }
    ~SalonHairTest() override { EXPECT_EQ(driver.Errors(), expectedErrors); }

    void Step(int frames = 1) {
        driver.Step(frames);
        Salon().updateManager->WaitForThread();
    }

    static Game& Salon() { return *Game::Instance(); }
    static Character& Sitter() { return *Salon().characterManager->characterInstance; }
    static CharacterHairs& Hairs() { return *Sitter().characterHairs; }

    // A strand of the fringe, stood straight out at this length and at rest.
    static Hair& Strand(float length = 1.0f) {
        Hair& hair = **std::ranges::find(Hairs().hairs, 14, &Hair::hairId);
        hair.length = length;
        hair.SetHairPoints(Hair::kControlPoints);
        hair.InitSpringPhysicsHair();
        hair.forceRasterisation = true;
        Hairs().hairRenderer->RasterizeHair(1.0f);
        return hair;
    }

    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false, .start = {}}};
    std::vector<std::string> expectedErrors;
};
