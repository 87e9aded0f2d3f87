#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/save/ISaveSystem.h"
#include "core/boot/SharedGameState.h"
#include "core/game/Game.h"
#include "core/game/SalonEnterManager.h"
#include "core/gui/SalonGUIManager.h"
#include "core/gui/UiAnimationCurveButton.h"
#include "core/inject/VoskInjector.h"
#include "core/sound/MusicManager.h"
#include "core/sound/SoundDefinitions.h"
#include "drive/driver/Driver.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/sound/SoundSource.h"
#include "render/scene/CameraManager.h"
#include "render/transitions/OverlayTransition.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "scenes/character/CharacterSpawn.h"
#include "scenes/character/PreMadeCharacters.h"
#include "support/EngineTest.h"

namespace {

struct SalonVisitTest : testing::Test {
    // Returns with the new salon made and not yet stepped.
    Game& OpenSalon() {
        driver.Step();
        HandOverPreMadeCharacter(PreMadeCharacters().front());
        Scenes::Load(int(SceneType::Salon));
        driver.Step();
        return *Game::Instance();
    }
    void WaitForTheMenu() {
        driver.WaitUntil("the menu", [] { return Scenes::Active().index == int(SceneType::MainMenu); });
    }
    static bool TempIsSaved() { return Vosk::Inject::VoskInjector::Resolve<ISaveSystem>()->Exists("temp"); }

    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false}};
};

TEST_F(SalonVisitTest, LaunchGoesByTheLoaderToTheMenu) {
    std::string scenes;
    Scenes::Loaded().Add([&](const SceneInfo& scene) { scenes += scene.name + " "; });
    WaitForTheMenu();
    EXPECT_EQ(scenes, "IntroVideo Loader StartScreen ");
    EXPECT_TRUE(driver.Errors().empty());
}

TEST_F(SalonVisitTest, TheEntryPansInAndCannotBeLeftWhileCovered) {
    Game& game = OpenSalon();
    const Node& camera = game.cameraManager->mainCamera->GetNode();
    const float rest = camera.LocalPosition().x;
    driver.WaitUntil("the character", [&] { return game.isAsyncSetupDone(); });
    EXPECT_NEAR(camera.LocalPosition().x, rest - 1.5f, 0.01f);

    // A leave that is refused leaves everything as it was. Faded out on the way to the check, the music and the voice
    // would stop for good, and the salon would be silent until the radio was tapped.
    driver.Back();
    EXPECT_FALSE(game.changingScene());
    EXPECT_FALSE(game.musicManager->DoingFadeOut());

    // The back button comes in with a sound from its corner.
    const float backAt = Time::Now();
    const UiAnimationCurveButton& button = *game.guiManager->backButton;
    driver.WaitUntil("the back button", [&] { return button.IsShowing(); });
    const std::vector<SoundSource*> sources = Node::AllInScene<SoundSource>();
    const auto appearing = std::ranges::find_if(sources, [&](const SoundSource* source) {
        return source->IsPlaying() && std::ranges::count(button.appearSound->Clips, source->clip) > 0;
    });
    ASSERT_NE(appearing, sources.end());
    const Vec3 seen = game.cameraManager->guiCamera->WorldToScreen(button.GetNode().Position());
    EXPECT_NEAR((*appearing)->pan, (seen.x / float(Screen::Width()) - 0.5f) * 0.8f, 0.01f);
    EXPECT_LT((*appearing)->pan, -0.2f);

    driver.Wait(2.2f - (Time::Now() - backAt));
    EXPECT_TRUE(game.guiManager->backButton->IsShowing() && game.stationManager->TakesTouches());
    EXPECT_TRUE(game.salonEnterManager->IsEnteringSalon());
    driver.Wait(0.9f);
    EXPECT_FALSE(game.salonEnterManager->IsEnteringSalon());
    EXPECT_EQ(camera.LocalPosition().x, rest);
    EXPECT_TRUE(driver.Errors().empty());
}

// The salon's code reads the frame time from the root, clamped to 1/15 s where it would jump.
TEST_F(SalonVisitTest, TheRootsClockIsClampedAndOnlyItsFrameIsTakenBeforeItsFirstTick) {
    Game::time = -1.0f;
    Game::frameCount = -1;
    OpenSalon();
    EXPECT_EQ(Game::deltaTime, Time::Delta());
    EXPECT_EQ(Game::clampedDeltaTime, Time::Delta());
    EXPECT_EQ(Game::time, -1.0f);
    EXPECT_EQ(Game::frameCount, -1);

    const std::pair<float, float> frames[] = {{0.2f, 0.0666667f}, {0.01f, 0.01f}};
    for (const auto& [frame, clamped] : frames) {
        Time::Advance(frame);
        World::Step();
        EXPECT_FLOAT_EQ(Game::deltaTime, frame);
        EXPECT_FLOAT_EQ(Game::clampedDeltaTime, clamped);
        EXPECT_EQ(Game::time, Time::Now());
        EXPECT_EQ(Game::frameCount, Time::Frame());
    }
}

TEST_F(SalonVisitTest, WithoutTheEntryPlayBeginsAtOnce) {
    Game::SetStartStation(StationType::Shower, false, true);
    Game& game = OpenSalon();
    driver.WaitUntil("the character", [&] { return game.isAsyncSetupDone(); });
    EXPECT_FALSE(game.salonEnterManager->IsEnteringSalon());
    EXPECT_TRUE(game.stationManager->TakesTouches());
    EXPECT_EQ(driver.State()["station"].String(), "Shower");
}

// Both parcels wait on a newcomer's first visit, and the braids come before the face paints. Only the cutting station
// shows a newcomer the shelf by itself. Later visits open at the cutting station, and a parcel that was left shut still
// waits at its own station.
TEST_F(SalonVisitTest, ANewcomersFirstVisitOpensAtTheBraidsParcelAndLaterOnesAtCutting) {
    const auto station = [](StationType type) { return Game::Instance()->stationManager->StationTypeToStation(type); };
    const auto shelfShown = [&] { return station(StationType::Cutting)->HasOpenedShelfTutorial(); };
    driver.Run("enter 0");
    EXPECT_EQ(driver.State()["station"].String(), "Braiding");
    EXPECT_EQ(driver.State()["tool"].String(), "None");
    EXPECT_TRUE(station(StationType::Braiding)->WaitingParcel());
    EXPECT_TRUE(station(StationType::FacePaint)->WaitingParcel());
    EXPECT_FALSE(shelfShown());

    driver.Run("leave; enter 0");
    EXPECT_EQ(driver.State()["station"].String(), "Cutting");
    EXPECT_TRUE(shelfShown());
    EXPECT_TRUE(station(StationType::Braiding)->WaitingParcel());
    EXPECT_TRUE(station(StationType::FacePaint)->WaitingParcel());
    driver.Run("station Braiding");
    EXPECT_FALSE(station(StationType::Braiding)->WaitingParcel());
    EXPECT_EQ(driver.State()["tool"].String(), "Braider");

    driver.Run("leave; enter 0");
    EXPECT_EQ(driver.State()["station"].String(), "Cutting");
    EXPECT_TRUE(driver.Errors().empty());
}

// The button's touch sounds come from where it is, in its corner: its anchor puts it there only after its set-up, when
// they would have come from the middle. Its press sounds from the middle, as a sound of the whole screen.
TEST_F(SalonVisitTest, TheBackButtonSavesAndLeaves) {
    const auto panOf = [](const std::shared_ptr<SAEffect>& sound) {
        const std::vector<SoundSource*> sources = Node::AllInScene<SoundSource>();
        const auto sounding = std::ranges::find_if(sources, [&](const SoundSource* source) {
            return source->IsPlaying() && source->clip == sound->Clips.front();
        });
        return sounding == sources.end() ? std::optional<float>() : (*sounding)->pan;
    };
    driver.Run("seat 0");
    const UiAnimationCurveButton& button = *Game::Instance()->guiManager->backButton;
    const float x = driver.State()["places"]["back"][0].Float();
    EXPECT_LT(x, 0.2f);
    driver.Run("down 0 back");
    EXPECT_NEAR(panOf(button.inSound).value_or(0.0f), (x - 0.5f) * 0.8f, 0.01f);
    driver.Run("move 0 0.5,0.5");
    EXPECT_NEAR(panOf(button.outSound).value_or(0.0f), (x - 0.5f) * 0.8f, 0.01f);
    driver.Run("up 0");
    EXPECT_FALSE(Game::Instance()->changingScene());

    driver.Run("tap back");
    EXPECT_EQ(panOf(button.pressSound), 0.0f);
    driver.Run("back");
    EXPECT_FALSE(TempIsSaved());
    WaitForTheMenu();
    EXPECT_TRUE(TempIsSaved());
    EXPECT_EQ(SharedGameState::previousLoadedSceneType, SceneType::Salon);
    EXPECT_TRUE(driver.Errors().empty());
}

TEST_F(SalonVisitTest, AFailedSetUpReturnsToTheMenuWithoutSaving) {
    Game& game = OpenSalon();
    driver.Step();
    game.characterManager->characterInstance = nullptr;
    WaitForTheMenu();
    EXPECT_FALSE(TempIsSaved());
    EXPECT_GT(std::ranges::count_if(driver.Errors(),
                                    [](const std::string& line) { return line.starts_with("Could not set up"); }),
              0);
}

TEST_F(SalonVisitTest, ACharacterThatCannotBeMadeReturnsToTheMenuWithoutSaving) {
    driver.Step();
    CharacterManager::SetCharacterToLoad({"Broken", [](Node&) -> Character& { throw std::runtime_error("no model"); }},
                                         nullptr, nullptr);
    Scenes::Load(int(SceneType::Salon));
    WaitForTheMenu();
    EXPECT_FALSE(TempIsSaved());
    EXPECT_EQ(driver.Errors(), std::vector<std::string>{"Could not set up the salon: no model"});

    driver.Run("seat 0");
    EXPECT_EQ(driver.Errors().size(), 1u);
}

// A character that is still being set up is not the whole one, and "temp" keeps the last whole one.
TEST(SalonQuit, QuittingInTheSalonSavesTheCharacterOnceItIsSetUp) {
    const ScratchFolder scratch;
    for (const bool setUp : {false, true}) {
        {
            Driver driver{{.dataDir = scratch.Path(), .draw = false}};
            driver.Step();
            HandOverPreMadeCharacter(PreMadeCharacters().front());
            Scenes::Load(int(SceneType::Salon));
            driver.Step();
            if (setUp) driver.WaitUntil("the character", [] { return Game::Instance()->isAsyncSetupDone(); });
            EXPECT_FALSE(Game::Instance()->isAsyncSetupDone() && !setUp);
        }
        EXPECT_EQ(std::filesystem::exists(scratch.Path() / "save/temp.sv7"), setUp);
    }
}

}  // namespace
