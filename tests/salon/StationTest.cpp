#include "character/Character.h"
#include "core/device/ConditionalLock.h"
#include "core/game/TutorialSystem.h"
#include "core/sound/AudioHub.h"
#include "core/sound/AudioManager.h"
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/sound/SoundSource.h"
#include "salon/SalonTest.h"
#include "salon/itemmenu/GenericMenuSystemObject.h"
#include "salon/itemmenu/GenericMenuSystemSection.h"
#include "salon/itemmenu/GenericMenuSystemSettings.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/stations/BeardStation.h"
#include "salon/stations/MultiStation.h"
#include "salon/tools/Tool.h"
#include "salon/tools/ToolGUI.h"
#include "salon/unboxing/UnboxToolGUI.h"
#include "scenes/salon/Parcel.h"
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

// The tools come in a parcel, and the one to take over once it is open is named when it is packed: the first icon of
// the row, furthest along x.
TEST_F(StationTest, AParcelStationNamesItsFirstIconToRemember) {
    Station* station = nullptr;
    ToolGUI* comb = nullptr;
    ToolGUI* scissors = nullptr;
    Build([&] {
        StationKit kit(Salon(), Node::Create("Spare"));
        comb = &kit.AddIcon(ToolType::Comb, {"art/tools/comb"});
        scissors = &kit.AddIcon(ToolType::Cut, {"art/tools/scissors"});
        station = &kit.GetStation();
        DeliverInParcel(kit, 0);
    });
    EXPECT_EQ(station->selectedToolGUI.Get(), comb);
    EXPECT_GT(comb->GetNode().Position().x, scissors->GetNode().Position().x);
    driver.Step(2);
}

// The station follows one finger at a time. Of two that land in the same frame, the second is left to the tool, even
// when the first is only a press on the counter that may become a drag of the strip.
TEST_F(StationTest, OfTwoFingersPressedTogetherOnlyTheFirstIsTheStations) {
    const auto pixels = [&](const char* place) {
        const Vec2 at = driver.Place(place);
        return Vec2(at.x, 1.0f - at.y) * Screen::Size();
    };
    const std::pair<const char*, const char*> pairs[] = {{"icon1", "icon2"}, {"0.3,0.89", "icon2"}};
    for (const auto& [first, second] : pairs) {
        driver.Run("tool Comb; wait 0.5");
        Input::Press(0, pixels(first));
        Input::Press(1, pixels(second));
        driver.Step();
        EXPECT_NE(GameView::ToolName(), "Trimmer") << first;
        EXPECT_TRUE(Tools().HasTouch()) << first;
        driver.Up(0);
        driver.Run("tap icon3; wait 0.1");
        EXPECT_EQ(GameView::ToolName(), "ToolRazorHead") << first << ": the station let go of its finger";
        driver.Up(1);
        SettleInSalon(driver);
    }
}

// A finger at the very side of the screen may start a drag of the strip, but a tap there still opens a box.
TEST_F(StationTest, ABoxAtTheSideOfTheScreenTakesATapAfterADrag) {
    driver.Run("shelf open; tap box1; wait 2");
    ASSERT_EQ(GameView::StationName(), "Curling");
    driver.Run("shelf open; tap 0.03,0.8; wait 2");
    EXPECT_EQ(GameView::StationName(), "Cutting");
}

TEST_F(StationTest, AMenuLeftForAnotherStationComesBackWhereItWasScrolled) {
    const GenericMenuSystemUI& menu = *Salon().guiManager->genericMenuSystem;
    const auto firstEntryX = [&] { return menu.SectionInstances().at(0).sectionObjects.at(0)->GetNode().Position().x; };
    driver.Run("station HatsGlasses; wait 1; tap icon0; wait 0.6; stroke 0.3 0.5,0.5 0.3,0.5; wait 1.5");
    const float scrolled = firstEntryX();
    driver.Run("station Clothes; station HatsGlasses; tap icon0; wait 1");
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_NEAR(firstEntryX(), scrolled, 0.01f);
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

// It shrinks away in 0.3 s and grows in over 0.5 s, after its delay. The later an icon comes, the higher its pop, by
// 0.75 of the sound's pitch a second.
TEST_F(StationTest, AnIconShrinksQuickerThanItGrowsAndPopsHigherTheLaterItComes) {
    ToolGUI& scissors = *MakeStation([](Station&) {}).toolGUIs.front();
    scissors.OnDeselectMultiStationToolBox(0.0f);
    driver.Step(15);
    EXPECT_TRUE(scissors.collider->Enabled());
    driver.Step(4);
    EXPECT_FALSE(scissors.collider->Enabled());

    const SAEffect& pop = *Salon().audioManager->audioHub->toolAppearSound;
    std::map<const SASource*, int> lastPlays;
    for (const SASource* source : Node::AllInScene<SASource>()) {
        lastPlays[source] = source->PlayID;
    }
    const auto popPitches = [&] {
        std::vector<float> pitches;
        for (const SASource* source : Node::AllInScene<SASource>()) {
            const auto before = lastPlays.find(source);
            const bool fresh = before == lastPlays.end() || before->second != source->PlayID;
            if (fresh && std::ranges::count(pop.Clips, source->Source->clip) > 0)
                pitches.push_back(source->Source->pitch);
        }
        return pitches;
    };
    scissors.OnSelectMultiStationToolBox(0.4f);
    driver.Step(20);
    EXPECT_EQ(scissors.GetNode().LocalScale(), Vec3(0.0f));
    EXPECT_TRUE(popPitches().empty());
    driver.Step(6);
    EXPECT_EQ(popPitches(), std::vector{pop.GetPitch() + 0.4f * 0.75f});
    driver.Step(25);
    EXPECT_NE(scissors.GetNode().LocalScale(), Vec3(1.0f)) << "still growing";
    driver.Step(7);
    EXPECT_EQ(scissors.GetNode().LocalScale(), Vec3(1.0f));
}

// Without the hint that scrolls to and fro, the first opening shows the middle of what the menu holds.
TEST_F(StationTest, AMenuFirstOpensAtTheMiddleOfWhatItHolds) {
    GenericMenuSystemUI& menu = *Salon().guiManager->genericMenuSystem;
    menu.useTutorialScrolling = false;
    const auto firstEntryX = [&] { return menu.SectionInstances().at(0).sectionObjects.at(0)->GetNode().Position().x; };
    driver.Run("station HatsGlasses; wait 1; tap icon0; wait 1");
    const float middle = firstEntryX();
    driver.Run("stroke 0.3 0.3,0.5 0.95,0.5; wait 1.5; stroke 0.3 0.3,0.5 0.95,0.5; wait 1.5");
    const float start = firstEntryX();
    driver.Run("stroke 0.3 0.7,0.5 0.05,0.5; wait 1.5; stroke 0.3 0.7,0.5 0.05,0.5; wait 1.5");
    const float end = firstEntryX();
    ASSERT_GT(std::abs(end - start), 0.5f);
    EXPECT_NEAR(middle, (start + end) / 2.0f, 0.01f);
}

// "idleUse" waits for "activate", which holds its last pose, to run out. Clamping the icon at the end of "deactivate"
// meanwhile leaves it waiting for that length still, so the selected icon goes on to its idle motion.
TEST_F(StationTest, AnIdleMotionWaitingForItsTurnOutlastsAClampedEnd) {
    ToolGUI& comb = *Stations().station()->toolGUIs.at(0);
    ASSERT_EQ(GameView::ToolName(), "Comb");
    const ClipPlayer::Playback& idle = *comb.newToolAnimation->Find("idleUse");
    driver.Wait(2.0f);
    comb.AnimateSelectGUI();
    comb.AnimateUnselectClampToEnd();
    driver.Wait(0.5f);
    EXPECT_TRUE(idle.playing);
    EXPECT_EQ(idle.weight, 1.0f);
}

// A menu closed in the frame in which it opened has not moved, and must still hand over to the icon that waits.
TEST_F(StationTest, AMenuShutInTheFrameItOpenedStillOpensForTheNextIcon) {
    GenericMenuSystemUI& menu = *Salon().guiManager->genericMenuSystem;
    driver.Run("station HatsGlasses; wait 1");
    ToolGUI& hats = *Stations().station()->toolGUIs.at(0);
    ToolGUI& glasses = *Stations().station()->toolGUIs.at(1);
    ASSERT_TRUE(hats.hasMenuSystem && glasses.hasMenuSystem);
    menu.SetToToolGUI(hats);
    menu.SetToToolGUI(glasses);
    driver.Wait(1.0f);
    EXPECT_TRUE(menu.IsOpenForThisToolGUI(glasses));
    EXPECT_FALSE(menu.IsThisPendingToolGUI(glasses));
}

// The menu opens and closes with its sounds, panned by its icon's place across the screen.
TEST_F(StationTest, TheMenuSoundsItsOpeningAndClosingFromItsIcon) {
    driver.Run("station HatsGlasses; wait 1");
    ToolGUI& glasses = *Stations().station()->toolGUIs.at(1);
    const GenericMenuSystemSettings& settings = *glasses.menuSystemSettings;
    Ear ear;
    const float pan = AudioManager::GetPan(driver.Place("icon1").x * float(Screen::Width()));
    ASSERT_GT(std::abs(pan), 0.05f);
    ear.Listen();
    driver.Run("tap icon1; wait 1");
    ASSERT_EQ(ear.Pans(*settings.menuOpenSound).size(), 1u);
    EXPECT_NEAR(ear.Pans(*settings.menuOpenSound)[0], pan, 0.01f);
    EXPECT_TRUE(ear.Pans(*settings.menuCloseSound).empty());
    ear.Listen();
    driver.Run("tap icon1; wait 1");
    ASSERT_EQ(ear.Pans(*settings.menuCloseSound).size(), 1u);
    EXPECT_NEAR(ear.Pans(*settings.menuCloseSound)[0], pan, 0.01f);
    EXPECT_TRUE(ear.Pans(*settings.menuOpenSound).empty());
}

// A slot loads its entry's item when it comes into view, keeps it for half a second out of view, and then lets it go
// and shows the placeholder again.
TEST_F(StationTest, AnEntryOutOfViewKeepsItsItemForHalfASecond) {
    driver.Run("station HatsGlasses; wait 1");
    const ToolGUI& hats = *Stations().station()->toolGUIs.at(0);
    GenericMenuSystemUI& menu = *Salon().guiManager->genericMenuSystem;
    GenericMenuSystemObject& slot = menu.contentPoolPrefab.Instantiate(&Node::Create("Spare slot"));
    slot.Initialize();
    slot.DisplayGMSObject(hats.GetMenuSystemSections().at(0)->sectionObjects.at(0), hats.menuSystemSettings);
    const auto holdsItem = [&] { return slot.spriteReferences.spriteRenderer->sprite != nullptr; };
    for (int frame = 0; frame < 30; ++frame) {
        slot.OnOpenUpdate(true);
        driver.Step();
    }
    ASSERT_TRUE(holdsItem());
    const auto outOfView = [&](float seconds) {
        for (float gone = 0.0f; gone < seconds - 1e-4f; gone += Time::Delta()) {
            slot.OnOpenUpdate(false);
            driver.Step();
        }
    };
    outOfView(0.4f);
    EXPECT_TRUE(holdsItem());
    slot.OnOpenUpdate(true);  // back in view just in time
    outOfView(0.45f);
    EXPECT_TRUE(holdsItem());
    outOfView(0.1f);
    EXPECT_FALSE(holdsItem());
    EXPECT_EQ(slot.root->LocalScale(), Vec3(0.0f)) << "the placeholder stands in";
}

// A station reports its entry once for each start and its exit with the whole seconds spent; a tool reports a pick
// only when a finger made it, and each stroke; each names the station as "place, station".
TEST_F(StationTest, TheStationAndItsToolsReportWhatThePlayerDid) {
    size_t seen = 0;
    const auto reported = [&] {
        std::vector<Json> events;
        std::istringstream lines(std::string(Files::Read(scratch.Path() / "events.jsonl").value_or("")));
        size_t line = 0;
        for (std::string text; std::getline(lines, text); ++line) {
            if (line >= seen) events.push_back(Json::Parse(text));
        }
        seen = line;
        return events;
    };
    const auto named = [](const std::vector<Json>& events, std::string_view name) {
        std::vector<Json> found;
        for (const Json& event : events) {
            if (event["event"].String() == fmt::format("[Snipvale] {}", name)) found.push_back(event["properties"]);
        }
        return found;
    };
    driver.Step();
    reported();

    Stations().SelectStation(StationType::Curling, false, false, true);
    driver.Wait(2.5f);
    Stations().SelectStation(StationType::Braiding, false, false, true);
    driver.Step();
    std::vector<Json> events = reported();
    ASSERT_EQ(named(events, "Station Exit").size(), 2u);
    EXPECT_EQ(named(events, "Station Exit")[1]["Station Name"].String(), "Hair, Curling");
    EXPECT_EQ(named(events, "Station Exit")[1]["Duration"].String(), "2");
    EXPECT_EQ(named(events, "Station Entry").size(), 2u);
    Stations().SelectStation(StationType::Braiding, false, false, true);
    driver.Step();
    EXPECT_TRUE(named(reported(), "Station Entry").empty()) << "the station is already started";

    Tools().SelectTool(ToolType::Brush, false);
    Tools().SelectTool(ToolType::Comb, true);
    const std::string picked = "Comb";
    driver.Run("down 0 0.3,0.4; move 0 0.3,0.45; up 0; down 0 0.6,0.4; up 0");
    events = reported();
    ASSERT_EQ(named(events, "Tool Select").size(), 1u);
    EXPECT_EQ(named(events, "Tool Select")[0]["Tool Name"].String(), picked);
    ASSERT_EQ(named(events, "Tool Use").size(), 2u);
    EXPECT_EQ(named(events, "Tool Use")[1]["Tool Name"].String(), picked);
    EXPECT_EQ(named(events, "Tool Use")[1]["Station Name"].String(), "Hair, Braiding");
}

// A shrink left running would switch the icon off again after it had been shown.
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

// Picked from the shelf, the case grows in with its sound; brought by the strip, it stands there at once, silent. Its
// opening sound comes once, when it first opens for a beard.
TEST_F(StationTest, TheBeardCaseSoundsAsItGrowsInAndAsItFirstOpens) {
    driver.Run("seat 2");
    const auto& beard = dynamic_cast<const BeardStation&>(*Stations().StationTypeToStation(StationType::Beard));
    const std::pair<const char*, std::pair<long, long>> steps[] = {
        {"station Beard; wait 1", {0, 1}},
        {"station Bands; station Beard; wait 1", {1, 0}},
    };
    for (const auto& [script, expected] : steps) {
        const Ear ear;
        driver.Run(script);
        EXPECT_EQ(std::ssize(ear.Heard(*beard.flapAppearSound)), expected.first) << script;
        EXPECT_EQ(std::ssize(ear.Heard(*beard.beardStationIntroSound)), expected.second) << script;
    }
}

// Every icon picked on the station is the one to come back to, even when the strip only wobbles and returns without
// leaving the station.
TEST_F(StationTest, WithABeardTheCaseOffersTheScissorsAndThenWhatWasUsedLast) {
    driver.Run("seat 2; station Beard; wait 0.5");
    EXPECT_EQ(GameView::ToolName(), "ToolCutBeard");
    driver.Run("tool Razor; stroke 0.5 0.4,0.89 0.55,0.89; wait 1");
    EXPECT_EQ(GameView::ToolName(), "Razor") << "after the strip has sprung back";
    driver.Run("station Bands; station Beard; wait 0.5");
    EXPECT_EQ(GameView::ToolName(), "Razor");
}

}  // namespace
