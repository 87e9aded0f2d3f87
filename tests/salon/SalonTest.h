#pragma once

#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "drive/driver/Driver.h"
#include "drive/driver/GameView.h"
#include "drive/driver/SalonCommands.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/StationDragging.h"
#include "salon/tools/ToolManager.h"
#include "support/EngineTest.h"

// The real salon at its cutting station, played through the driver.
class SalonTest : public testing::Test {
protected:
    SalonTest() : driver({.dataDir = scratch.Path(), .draw = false}) { driver.Run("seat 0; station Cutting"); }
    void TearDown() override { EXPECT_EQ(driver.Errors(), std::vector<std::string>()); }

    static Game& Salon() { return *Game::Instance(); }
    static StationManager& Stations() { return *Salon().stationManager; }
    static StationDragging& Strip() { return *Stations().stationDragging; }
    static StationCategoryPanel& Shelf() { return *Salon().guiManager->stationCategoryPanel; }
    static ToolManager& Tools() { return *Salon().toolManager; }

    // The station at which the strip comes to rest after this script.
    std::string StationAfter(const std::string& script) {
        driver.Run(script);
        SettleInSalon(driver);
        return GameView::StationName();
    }

    ScratchFolder scratch;
    Driver driver;
};
