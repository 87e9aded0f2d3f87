#pragma once

#include <map>

#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "drive/driver/Driver.h"
#include "drive/driver/GameView.h"
#include "drive/driver/SalonCommands.h"
#include "engine/sound/SoundSource.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/StationDragging.h"
#include "salon/tools/ToolManager.h"
#include "support/EngineTest.h"

// What sounds began since it last listened. A pooled source keeps the number of its last play, and that play's clip,
// until the pool comes round to it again, so a play counts however short it is.
class Ear {
public:
    Ear() { Listen(); }
    void Listen() {
        _plays.clear();
        for (const SASource* source : Node::AllInScene<SASource>()) {
            _plays[source] = source->PlayID;
        }
    }
    // Each new play of one of the sound's clips.
    [[nodiscard]] std::vector<const SASource*> Heard(const SABase& sound) const {
        std::vector<const SASource*> heard;
        for (const SASource* source : Node::AllInScene<SASource>()) {
            const auto was = _plays.find(source);
            const bool fresh = was == _plays.end() || was->second != source->PlayID;
            if (fresh && std::ranges::count(sound.Clips, source->Source->clip) > 0) heard.push_back(source);
        }
        return heard;
    }
    // Where each of those plays stands, from -1 at the left to 1 at the right.
    [[nodiscard]] std::vector<float> Pans(const SABase& sound) const {
        std::vector<float> pans;
        for (const SASource* source : Heard(sound)) {
            pans.push_back(source->Source->pan);
        }
        return pans;
    }

private:
    std::map<const SASource*, int> _plays;
};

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
