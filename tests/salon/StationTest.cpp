#include "character/Character.h"
#include "core/device/ConditionalLock.h"
#include "core/game/TutorialSystem.h"
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/sound/SoundSource.h"
#include "salon/SalonTest.h"
#include "salon/stations/BeardStation.h"
#include "salon/stations/MultiStation.h"
#include "salon/tools/Tool.h"
#include "salon/tools/ToolGUI.h"
#include "salon/unboxing/UnboxToolGUI.h"
#include "scenes/salon/StationKit.h"

namespace {

class ShutLock : public ConditionalLock {
public:
    [[nodiscard]] bool IsUnlocked() const override { return false; }
};

class StationTest : public SalonTest {
protected:
    // A table with scissors and a comb, away from the strip.
    Station& MakeStation(const std::function<void(Station&)>& adjust) {
        Station* station = nullptr;
        Build([&] {
            StationKit kit(Salon(), Node::Create("Spare"));
            kit.AddIcon(ToolType::Cut, {"art/tools/scissors"});
            kit.AddIcon(ToolType::Comb, {"art/tools/comb"});
            kit.LayOutRow();
            kit.node.SetPosition(kUp * 30.0f);
            station = &kit.GetStation();
            adjust(*station);
        });
        driver.Step(2);
        return *station;
    }
};

TEST_F(StationTest, APressOnThePickedIconSelectsNothingAndChangesNoLookButShutsTheShelf) {
    const ToolGUI& comb = *Stations().station()->toolGUIs.at(0);
    const Tool& tool = *Tools().ToolTypeToTool(ToolType::Comb);
    // A pooled source keeps the number of its last play, and that play's clip, until the pool comes round to it again:
    // a select sound that was started counts however short it is.
    std::map<const SASource*, int> lastPlays;
    const auto selectStarted = [&] {
        return std::ranges::any_of(Node::AllInScene<SASource>(), [&](const SASource* source) {
            const auto before = lastPlays.find(source);
            return (before == lastPlays.end() || before->second != source->PlayID) &&
                   std::ranges::count(tool.toolSelectSound->Clips, source->Source->clip) > 0;
        });
    };
    ASSERT_EQ(GameView::ToolName(), "Comb");
    driver.Run("wait 2; shelf open");
    const ClipPlayer::Playback& idle = *comb.newToolAnimation->Find("idleUse");
    ASSERT_TRUE(idle.playing);
    for (const SASource* source : Node::AllInScene<SASource>()) {
        lastPlays[source] = source->PlayID;
    }

    const float idledBefore = idle.time;
    driver.Run("down 0 icon0; wait 0.5");
    EXPECT_TRUE(idle.playing);
    EXPECT_EQ(idle.weight, 1.0f);
    EXPECT_NEAR(idle.time - idledBefore, 31.0f / 60.0f, 0.001f);
    EXPECT_FALSE(selectStarted());
    driver.Run("up 0; wait 0.6");
    EXPECT_FALSE(selectStarted());
    EXPECT_FALSE(Shelf().IsOpen());
    EXPECT_EQ(GameView::ToolName(), "Comb");
}

TEST_F(StationTest, AnOpenedParcelIsForgottenAndTheFirstIconTakesOver) {
    driver.Run("station MakeUp; shelf open; tap box1; wait 3");
    Station& station = *Stations().station();
    ASSERT_TRUE(station.WaitingParcel());
    const size_t tools = station.toolGUIs.size() - 1;
    EXPECT_EQ(GameView::ToolName(), "None");
    EXPECT_FALSE(station.isUsingMagnifier);
    EXPECT_FALSE(station.toolGUIs.front()->collider->Enabled());

    driver.Run("station FacePaint; wait 0.1");
    EXPECT_EQ(station.toolGUIs.size(), tools);
    EXPECT_TRUE(std::ranges::all_of(station.toolGUIs, [](ToolGUI* icon) { return icon->collider->Enabled(); }));
    EXPECT_EQ(GameView::ToolName(), "Makeup");
    EXPECT_TRUE(station.isUsingMagnifier);
    EXPECT_TRUE(Salon().tutorialSystem()->IsMarked("Station_FacePaint_unboxingTutorialDone"));
}

TEST_F(StationTest, AnAwaitedSelectionWaitsForTheIconButNotForADelayThatIsNoNumber) {
    ToolGUI& scissors = *MakeStation([](Station&) {}).toolGUIs.front();
    scissors.Press(nullptr);
    scissors.OnSelectMultiStationToolBox(0.5f);
    scissors.OnStationUpdate();
    EXPECT_EQ(GameView::ToolName(), "Comb");

    scissors.OnSelectMultiStationToolBox(std::nanf(""));
    scissors.OnStationUpdate();
    EXPECT_EQ(GameView::ToolName(), "Cut");
    EXPECT_EQ(scissors.GetNode().LocalScale(), Vec3(1.0f));
}

TEST_F(StationTest, AnIconToldToAppearWithoutDelayGrowsAtOnce) {
    ToolGUI& scissors = *MakeStation([](Station&) {}).toolGUIs.front();
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"out of a parcel", [&] { scissors.Appear(0.0f); }},
        {"with its station", [&] { scissors.OnSelectMultiStationToolBox(0.0f); }}};
    for (const auto& [how, start] : starts) {
        scissors.OnDeselectMultiStationToolBox(-1.0f);
        start();
        EXPECT_EQ(scissors.GetNode().LocalScale(), Vec3(0.0f)) << how;
        driver.Wait(0.6f);
        EXPECT_EQ(scissors.GetNode().LocalScale(), Vec3(1.0f)) << how;
        EXPECT_TRUE(scissors.collider->Enabled()) << how;
    }
}

TEST_F(StationTest, AnIconCalledBackWhileItShrinksStays) {
    ToolGUI& icon = *Stations().station()->toolGUIs.front();
    icon.OnDeselectMultiStationToolBox(0.0f);
    driver.Step(5);
    icon.OnSelectMultiStationToolBox(-kInfinity);
    driver.Wait(1.0f);
    EXPECT_TRUE(icon.collider->IsLive());
}

// The salon keeps five sparkles, so the sixth takes the first again while that is still in the air.
TEST_F(StationTest, AnIconOutOfAParcelSparklesAfreshEachTime) {
    ToolGUI& scissors = *MakeStation([](Station&) {}).toolGUIs.front();
    const auto starsInTheAir = [at = scissors.GetNode().Position()] {
        size_t stars = 0;
        for (const ParticleSystem* system : Node::AllInScene<ParticleSystem>()) {
            if (Distance(system->GetNode().Position(), at) < 0.05f) stars += system->particles.size();
        }
        return stars;
    };
    constexpr int kAppearances = 6;
    size_t oneSparkle = 0;
    for (int time = 0; time < kAppearances; ++time) {
        scissors.Appear(0.0f);
        driver.Step(2);
        if (time == 0) oneSparkle = starsInTheAir();
    }
    ASSERT_GT(oneSparkle, 0u);
    EXPECT_EQ(starsInTheAir(), kAppearances * oneSparkle);
}

TEST_F(StationTest, APlaceKeepsOnlyItsUnlockedStations) {
    Station& locked = MakeStation([](Station& station) { station.GetNode().Add<ShutLock>(); });
    Station& free = MakeStation([](Station&) {});
    auto& place = Node::Create("Annex").Add<MultiStation>();
    place.stationPrefabs = {&locked};
    EXPECT_FALSE(place.IsUnlocked());
    place.stationPrefabs.push_back(&free);
    place.InstantiateStations();
    EXPECT_EQ(place.stations, std::vector{&free});
}

TEST_F(StationTest, WithoutABeardTheCaseStaysShutAndOnlyTheLotionAnswers) {
    driver.Run("station Beard; tool ToolCutBeard");
    EXPECT_TRUE(dynamic_cast<BeardStation&>(*Stations().station()).IsFlapClosed());
    EXPECT_EQ(GameView::ToolName(), "BeardGrowingLotion");
}

TEST_F(StationTest, WithABeardTheCaseOffersTheScissorsAndThenWhatWasUsedLast) {
    driver.Run("seat 2; station Beard; wait 0.5");
    EXPECT_EQ(GameView::ToolName(), "ToolCutBeard");
    driver.Run("tool Razor; stroke 0.5 0.4,0.89 0.55,0.89; wait 1");
    EXPECT_EQ(GameView::ToolName(), "Razor") << "after the strip has sprung back";
    driver.Run("station Bands; station Beard; wait 0.5");
    EXPECT_EQ(GameView::ToolName(), "Razor");
}

}  // namespace
