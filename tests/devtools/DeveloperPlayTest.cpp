/*
 * Plays the whole game through a Driver that draws nothing, and checks which developer tools each
 * start mode brings and what they do there. A test sends commands as text, separated by
 * semicolons, and then reads the outcome from the live objects. Each fixture has a driver and a
 * scratch data folder of its own, and the errors the driver has gathered are compared at the end
 * with the number the test allows.
 */
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/voice/CharacterAudio.h"
#include "core/game/Game.h"
#include "devtools/capture/MarketingSpawnTools.h"
#include "devtools/capture/MarketingToolCapture.h"
#include "devtools/overlays/FPSCounter.h"
#include "devtools/overlays/LogViewer.h"
#include "devtools/overlays/ParameterTweaker.h"
#include "devtools/panel/DebugGUI.h"
#include "devtools/panel/DebugManager.h"
#include "drive/driver/Driver.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Scenes.h"
#include "salon/stations/Station.h"
#include "salon/tools/ToolGUI.h"
#include "support/EngineTest.h"

namespace {

using Developer = StartOptions::Developer;

template <Developer mode>
class Started : public testing::Test {
protected:
    // A test that provokes an error raises expectedErrors; one that leaves it at zero fails on an
    // error even if its own checks pass.
    void TearDown() override { EXPECT_EQ(driver.Errors().size(), expectedErrors); }

    size_t expectedErrors = 0;
    // Declared before the driver, whose initialiser needs its path; members are destroyed in
    // reverse, so the driver is gone before the folder is.
    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false, .start = {mode}}};
};

using NormalPlay = Started<Developer::Off>;
using DeveloperPlay = Started<Developer::Tools>;
using CapturePlay = Started<Developer::Capture>;

template <class... Kinds>
bool AnyInScene() {
    return std::ranges::any_of(Node::TopLevel(),
                               [](const Node* top) { return (top->GetInChildren<Kinds>(true) || ...); });
}

TEST_F(NormalPlay, CreatesNoneOfTheTools) {
    int scenes = 0;
    // Looks at each scene as it is loaded, since the checks after the run see only the last one.
    // The extra parentheses keep the commas between the kinds from splitting the macro's argument.
    Scenes::Loaded().Add([&](const SceneInfo& scene) {
        ++scenes;
        EXPECT_FALSE((AnyInScene<DebugGUI, DebugManager, FPSCounter, LogViewer, ParameterTweaker>())) << scene.name;
    });
    driver.Run("menu; seat 0; key d");
    EXPECT_GE(scenes, 3);
    EXPECT_FALSE(DebugGUI::Instance() || DebugManager::Instance() || ParameterTweaker::Instance());
    EXPECT_EQ(std::ranges::count(Scenes::All(), "MarketingToolCapture", &SceneInfo::name), 0);
}

TEST_F(DeveloperPlay, EveryActionIsOnThePanelAndRuns) {
    driver.Run("seat 0; widget Debug");
    for (const std::string label :
         {"Toggle FPS Counter", "Toggle Logger", "GC Collect", "Disable Debug GUI", "Switch Merge Mode", "Reset Makeup",
          "Capture Makeup", "Reset Stubble", "Capture Stubble", "Particles", "Toggle HairPhysics", "Color All Hair",
          "Switch Mood", "Skin Color", "Iris Color", "Teeth Type"}) {
        EXPECT_NO_THROW(driver.Run("widget " + label)) << label;
    }
}

TEST_F(DeveloperPlay, TheSwitcherLeadsFromTheSalonToTheStartScreen) {
    driver.Run("enter 0; widget Debug; widget Scene; widget Start Screen; wait 0.5; widget Reset Tutorial");
    EXPECT_EQ(Scenes::Active().name, "StartScreen");
}

// The screen turns on its side and back.
TEST_F(DeveloperPlay, TurningTheScreenLaysItOnItsSideAndBack) {
    driver.Run("seat 0; widget Debug");
    for (const bool landscape : {true, false}) {
        driver.Run("widget Turn Screen; wait 0.1");
        EXPECT_EQ(Game::IsLandscape, landscape);
        EXPECT_EQ(Screen::Size().x > Screen::Size().y, landscape);
    }
}

TEST_F(DeveloperPlay, TheVoiceGoesRoundWithItsPack) {
    driver.Run("seat 0; widget Debug");
    const CharacterAudio& voice = *Game::Instance()->characterManager->characterInstance->characterAudio;
    for (int i = 0; i < 3; ++i) {
        const int before = int(voice.GetVoiceType());
        const auto packBefore = voice.audioPack;
        driver.Run("widget Switch Voice");
        // Types run from 1 to 3 and wrap: 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 = 1. Three
        // presses go once round from any start.
        EXPECT_EQ(int(voice.GetVoiceType()), before % 3 + 1);
        EXPECT_TRUE(voice.audioPack && voice.audioPack != packBefore);
    }
}

TEST_F(DeveloperPlay, ReloadMakesANewSalonAndKeepsTheCounter) {
    driver.Run("seat 0; widget Debug; widget Toggle FPS Counter");
    // Turns false once its game is gone, which tells a new salon from the old one kept.
    const Ref<Game> before = Game::Instance();
    driver.Run("widget Reload; wait 2");
    EXPECT_FALSE(before);
    EXPECT_EQ(Scenes::Active().name, "Salon01");
    EXPECT_TRUE(Game::Instance()->isAsyncSetupDone());
    EXPECT_TRUE(FPSCounter::Instance() && FPSCounter::Instance()->IsLive());

    // Nobody has handed this salon a look, and it says so.
    expectedErrors = 1;
    EXPECT_TRUE(LogViewer::isEnabled);
}

TEST_F(DeveloperPlay, TheTweakerLeavesTheClockToTheGameAndKeepsItsFingersFromIt) {
    driver.Run("seat 0; key d; wait 0.1");
    ASSERT_TRUE(ParameterTweaker::Instance()->showing());
    // As the title card and a parcel's slow motion do.
    Time::SetScale(0.25f);
    driver.Run("tap 0.55,0.145; wait 0.1");
    EXPECT_EQ(Time::Scale(), 0.25f);
    Time::SetScale(1.0f);
    // Here back is a place given to tap, not the command of that name. The open tweaker must keep
    // the finger to itself, or the game would begin to change scene.
    driver.Run("tap back; wait 0.2");
    EXPECT_FALSE(Game::Instance()->changingScene());
}

TEST_F(CapturePlay, TheCameraStepsThroughStillCopiesAndStopsAtBothEnds) {
    driver.Wait(0.1f);
    const std::vector<Node*>& tools = MarketingToolCapture::Instance()->spawnTools->tools();
    const Node& pivot = Node::AllInScene<MarketingToolCaptureCamera>().at(0)->GetNode();
    ASSERT_GT(tools.size(), 30u);
    EXPECT_FALSE(Game::Instance());

    // Two steps down at the start must leave the camera at the bottom end, since the loop begins
    // by expecting it at tools[0].
    driver.Run("key down; key s");
    for (size_t i = 0; i < tools.size(); ++i) {
        EXPECT_EQ(tools[i]->Position(), Vec3(0.0f, 2.0f * float(i), 0.0f));
        EXPECT_FALSE(tools[i]->AllInChildren<Renderer>().empty()) << tools[i]->name;
        // Equal counts mean that a copy holds nothing but renderers, so no other component of the
        // icon runs in it.
        EXPECT_EQ(tools[i]->AllInChildren<Component>(true).size(), tools[i]->AllInChildren<Renderer>(true).size());
        EXPECT_NE(tools[i]->name, "None icon");
        driver.Wait(0.6f);
        EXPECT_LT(Distance(pivot.Position(), tools[i]->Position()), 0.01f) << tools[i]->name;
        // The two keys do the same and take turns. The last press comes at the top end and must
        // change nothing: with 31 copies the camera stays at index 30, and the single step down
        // after the loop brings it to 29.
        driver.Run(i % 2 == 0 ? "key up" : "key w");
    }
    driver.Run("key s; wait 0.6");
    EXPECT_LT(Distance(pivot.Position(), tools[tools.size() - 2]->Position()), 0.01f);
}

// A copy is as its icon was: one of a hidden icon is hidden too, and keeps its place in the row.
TEST_F(CapturePlay, AHiddenIconGivesAHiddenCopy) {
    driver.Wait(0.1f);
    MarketingSpawnTools& spawner = *MarketingToolCapture::Instance()->spawnTools;
    // With one station left, the copies follow its icons index by index; Setup must run again to
    // build the row from the changed list.
    spawner.stations.resize(1);
    std::vector<ToolGUI*> icons = spawner.stations[0]->GetNode().AllInChildren<ToolGUI>(true);
    ASSERT_GE(icons.size(), 2u);
    icons[0]->GetNode().SetActive(false);
    spawner.Setup();
    ASSERT_GE(spawner.tools().size(), 2u);
    EXPECT_FALSE(spawner.tools()[0]->ActiveSelf());
    EXPECT_TRUE(spawner.tools()[1]->ActiveSelf());
    EXPECT_EQ(spawner.tools()[1]->Position(), Vec3(0.0f, 2.0f, 0.0f));
}

TEST_F(CapturePlay, WithNoToolsTheCameraStaysPut) {
    driver.Wait(0.1f);
    MarketingSpawnTools& spawner = *MarketingToolCapture::Instance()->spawnTools;
    spawner.stations.clear();
    spawner.Setup();
    driver.Run("key w; wait 0.2; key s; key s");
    EXPECT_EQ(Node::AllInScene<MarketingToolCaptureCamera>().at(0)->GetNode().Position(), Vec3());
}

}  // namespace
