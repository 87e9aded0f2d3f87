#include "character/Character.h"
#include "character/CharacterManager.h"
#include "core/sound/AudioHub.h"
#include "core/sound/AudioManager.h"
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/sound/SoundSource.h"
#include "render/scene/CameraManager.h"
#include "render/transitions/OverlayTransition.h"
#include "salon/SalonTest.h"
#include "salon/shelf/MultiStationToolBoxGUI.h"
#include "salon/stations/MultiStation.h"
#include "salon/strip/DotManager.h"

namespace {

constexpr const char* kFlickToLeftPlace = "stroke 0.1 0.3,0.89 0.7,0.89";
constexpr const char* kFlickToRightPlace = "stroke 0.1 0.7,0.89 0.3,0.89";

Vec3 CharacterPosition() {
    return Game::Instance()->characterManager->characterInstance->GetNode().Position();
}

using StripTest = SalonTest;

TEST_F(StripTest, GesturesMoveOnePlaceOrSpringBack) {
    const std::pair<const char*, const char*> steps[] = {
        {kFlickToRightPlace, "Cutting"},                 // the end of the strip
        {"stroke 0.6 0.4,0.89 0.55,0.89", "Cutting"},    // too short
        {"stroke 0.6 0.2,0.5 0.9,0.5", "Cutting"},       // a stroke of the tool
        {"stroke 0.1 0.06,0.89 0.94,0.89", "Beard"},     // however hard the flick
        {"stroke 0.6 0.2,0.89 0.8,0.89", "MakeUp"},      // a slow pull
        {"stroke 0.6 0.02,0.4 0.6,0.4", "Clothes"},      // from the side of the screen
        {"stroke 0.1 0.3,0.946 0.7,0.946", "UpStairs"},  // across the dots
        {kFlickToLeftPlace, "UpStairs"},                 // the wall between the floors
        {"tap dot1", "DownStairs"},
        {kFlickToRightPlace, "DownStairs"},
        {"tap dot6", "Cutting"},
    };
    for (const auto& [script, station] : steps) {
        ASSERT_EQ(StationAfter(script), station) << script;
    }
}

// A tap beside the end of the row picks the end dot within half a dot's spacing of it, and nothing further out.
TEST_F(StripTest, ATapBesideTheRowPicksTheEndDotOnlyWithinHalfASpacing) {
    const Vec2 end = driver.Place("dot0");
    const float spacing = driver.Place("dot1").x - end.x;
    ASSERT_GT(spacing, 0.05f);
    const std::string farthest(ToString(Stations().multiStations.front()->stations.front()->type));
    EXPECT_EQ(StationAfter(fmt::format("tap {},{}", end.x - 0.6f * spacing, end.y)), "Cutting");
    EXPECT_EQ(StationAfter(fmt::format("tap {},{}", end.x - 0.4f * spacing, end.y)), farthest);
}

// On the stairs, where the strip ends on one side, a slow pull still takes it along with the finger either way.
TEST_F(StripTest, OnTheStairsTheStripFollowsASlowPullEitherWay) {
    for (const char* stairs : {"UpStairs", "DownStairs"}) {
        for (const float side : {1.0f, -1.0f}) {
            driver.Run(fmt::format("station Clothes; station {}; wait 2", stairs));
            const Node& camera = Game::Instance()->cameraManager->mainCamera->GetNode();
            const float before = camera.Position().x;
            driver.Down(0, {0.5f, 0.89f});
            for (int frame = 1; frame <= 30; ++frame) {
                driver.Move(0, {0.5f + side * 0.01f * float(frame), 0.89f});
                driver.Step();
            }
            EXPECT_GT((camera.Position().x - before) * side, 0.2f) << stairs << ", " << side;
            driver.Up(0);
            driver.Wait(2.0f);
        }
    }
}

// A finger that rises from the strip before it goes sideways, or that moves above the hand-over line, is meant for the
// tools and leaves the strip where it is.
TEST_F(StripTest, AFingerThatRisesFirstOrMovesAboveTheLineLeavesTheStripAlone) {
    for (const char* script : {"stroke 0.5 0.3,0.89 0.3,0.8 0.7,0.8", "stroke 0.5 0.3,0.89 0.32,0.84 0.7,0.84",
                               "stroke 0.5 0.3,0.7 0.7,0.7"}) {
        EXPECT_EQ(StationAfter(script), "Cutting") << script;
        driver.Run("wait 2");
    }
}

TEST_F(StripTest, TravellingPutsTheToolDownAndComingBackPicksItUp) {
    EXPECT_EQ(GameView::ToolName(), "Comb");
    driver.Run("tool Trimmer; tap dot3; wait 0.1");
    EXPECT_EQ(GameView::ToolName(), "None");
    StationAfter("wait 1; tap dot6");
    EXPECT_EQ(GameView::ToolName(), "Trimmer");
}

// Once the salon is being left, a strip that arrives starts no station, which would pick up its tool and report an
// entry after the exit.
TEST_F(StripTest, AStripThatArrivesAfterTheSalonIsLeftStartsNoStation) {
    driver.Run("tap dot3; wait 0.1");
    ASSERT_TRUE(Strip().IsMovingTowardsTargetStation());
    Stations().ExitSalon();
    driver.Wait(1.5f);
    EXPECT_FALSE(Strip().IsMovingTowardsTargetStation());
    EXPECT_FALSE(Stations().station()->stationStarted);
    EXPECT_EQ(GameView::ToolName(), "None");
}

TEST_F(StripTest, ABarredPressSettlesWhereItWas) {
    driver.Run("down 0 0.3,0.89");
    Stations().DisableStationDragging();
    EXPECT_EQ(StationAfter("move 0 0.5,0.89; move 0 0.8,0.89; up 0"), "Cutting");
}

TEST_F(StripTest, AFingerPulledUpFromAnIconGoesToTheToolAndTheStripForgetsIt) {
    const Vec2 top(driver.Place("icon2").x, 0.68f);
    driver.Down(0, top);
    driver.Move(0, top - Vec2(0.0f, 0.03f));
    EXPECT_EQ(GameView::ToolName(), "Trimmer");
    EXPECT_FALSE(Tools().HasTouch());
    driver.Move(0, {top.x, 0.5f});
    EXPECT_TRUE(Tools().HasTouch());
    driver.Up(0);

    // No new press may come to the strip's rescue.
    Stations().SelectMultiStation(MultiStationType::Face, true);
    driver.Wait(2.0f);
    EXPECT_FALSE(Strip().IsMovingTowardsTargetStation());
}

TEST_F(StripTest, StairsChangeFloorBehindAFadeWithoutTheCharacterInTheWay) {
    driver.Run("station Clothes; station UpStairs");
    EXPECT_NEAR(CharacterPosition().x, 12.0f, 0.01f);
    EXPECT_EQ(StationAfter("stroke 0.5 icon0 0.5,0.01"), "UpStairs") << "the finger slid off";

    driver.Run("tap icon0; wait 0.05");
    EXPECT_TRUE(Salon().guiManager->overlay->IsFadedIn());
    EXPECT_NEAR(Strip().slidingPivotTransform->Position().x, 16.0f, 0.01f);
    driver.Run("tap 0.5,0.89");
    ASSERT_TRUE(Strip().IsTeleporting());
    // Behind the fade the strip lands a metre short of the other floor, and slides the rest of the way.
    const auto landing = [&] {
        driver.WaitUntil("the jump", [] { return !Strip().IsTeleporting(); });
        return Strip().slidingPivotTransform->Position().x;
    };
    const float up = landing();
    EXPECT_GE(up, 23.0f);
    EXPECT_LT(up, 23.5f);
    EXPECT_EQ(StationAfter("wait 1"), "Photo");
    EXPECT_NEAR(CharacterPosition().x, 24.0f, 0.01f);

    // The character did not come to the stairs, so it is not at the other floor's stairs either, but where it was.
    driver.Run("station DownStairs; station UpStairs");
    EXPECT_NEAR(CharacterPosition().x, 24.0f, 0.01f);
    driver.Run("station DownStairs; tap icon0");
    const float down = landing();
    EXPECT_LE(down, 13.0f);
    EXPECT_GT(down, 12.5f);
    EXPECT_EQ(StationAfter("wait 1"), "Clothes");
    EXPECT_NEAR(CharacterPosition().x, 12.0f, 0.01f);
}

// A place that puts the character beside its middle moves it half a metre either way.
TEST_F(StripTest, ThePlacesOffsetPutsTheCharacterBesideItsMiddle) {
    MultiStation& face = *Stations().MultiStationTypeToStation(MultiStationType::Face);
    using Offset = MultiStation::CharacterOffset;
    const std::pair<Offset, float> offsets[] = {{Offset::Left, 0.5f}, {Offset::Right, -0.5f}, {Offset::Middle, 0.0f}};
    for (const auto& [offset, side] : offsets) {
        face.characterOffset = offset;
        driver.Run("station Cutting; station MakeUp; wait 1");
        EXPECT_NEAR(CharacterPosition().x - face.GetNode().Position().x, side, 0.01f) << int(offset);
    }
}

// It comes in swollen, as when the strip moves, and settles to its size even if the strip stands still by then.
TEST_F(StripTest, TheMovingDotComesInAndSettlesWhileTheStripStandsStill) {
    DotManager& dots = *Salon().guiManager->dots;
    const Node& moving = *dots.GetNode().Children().back();
    const Vec3 resting = moving.LocalScale();
    dots.MovingDotAppear();
    driver.Step();
    EXPECT_LT(moving.LocalScale().x, resting.x * 0.5f);
    driver.Wait(2.0f);
    EXPECT_NEAR(moving.LocalScale().x, resting.x, 1e-4f);
    // Held in the middle of a pull, it stays swollen by its dragged scale, and settles once the strip does.
    driver.Run("down 0 0.3,0.89; move 0 0.45,0.89; move 0 0.6,0.89; wait 2");
    ASSERT_TRUE(Strip().IsDragging());
    EXPECT_NEAR(moving.LocalScale().x, resting.x * dots.draggedScale, 1e-4f) << "it swells while the strip moves";
    driver.Run("up 0; wait 3");
    EXPECT_NEAR(moving.LocalScale().x, resting.x, 1e-4f);
}

TEST_F(StripTest, TheChairSinksForTheShowerAndRisesAsTheStripIsPulledAway) {
    const float raised = CharacterPosition().y;
    driver.Run("station Shower; wait 1");
    EXPECT_NEAR(CharacterPosition().y, raised - 0.3f, 0.01f);
    driver.Run("down 0 0.2,0.89; move 0 0.35,0.89; move 0 0.5,0.89; wait 1.5");
    EXPECT_EQ(GameView::StationName(), "Shower");
    EXPECT_NEAR(CharacterPosition().y, raised, 0.02f);
}

// The chair's late step runs twice a frame, so its delay and its curve run at double speed. Going down, it waits a
// random delay d and sounds d into its motion, so the sound comes twice as long after the change as the motion; going
// up, it moves and sounds at once.
TEST_F(StripTest, TheChairSoundsItsLoweringAsLongIntoTheMotionAsItWaitedAndItsRaisingAtOnce) {
    const AudioHub& sounds = *Salon().audioManager->audioHub;
    const auto watch = [&](const SAEffect& sound, StationType station) {
        const Ear ear;
        const float start = CharacterPosition().y;
        Stations().SelectStation(station, false, false, true);
        int moved = -1, sounded = -1;
        for (int frame = 0; frame < 120 && (moved < 0 || sounded < 0); ++frame) {
            driver.Step();
            if (moved < 0 && CharacterPosition().y != start) moved = frame;
            if (sounded < 0 && !ear.Heard(sound).empty()) sounded = frame;
        }
        return std::pair(moved, sounded);
    };
    driver.Wait(1.0f);
    const auto [sank, lowered] = watch(*sounds.chairLowered, StationType::Shower);
    ASSERT_GE(sank, 5);  // at least 0.2 s of waiting, counted twice a frame
    EXPECT_NEAR(lowered, 2 * sank, 2);
    driver.Wait(1.0f);
    const auto [rose, raised] = watch(*sounds.chairRaised, StationType::Cutting);
    EXPECT_EQ(raised, rose);
}

using ShelfTest = SalonTest;

TEST_F(ShelfTest, OpensForAPullOrAFlickButNotForANudge) {
    const std::pair<const char*, bool> steps[] = {
        {"stroke 0.5 0.5,0.89 0.5,0.82", false}, {"stroke 0.05 0.5,0.89 0.5,0.81", true},
        {"stroke 0.5 0.5,0.7 0.5,0.75", true},   {"stroke 0.05 0.5,0.7 0.5,0.78", false},
        {"shelf open; tap icon1", false},        {"station Photo; stroke 0.4 0.5,0.89 0.5,0.65", false},
    };
    for (const auto& [script, open] : steps) {
        driver.Run(script);
        driver.Wait(0.6f);
        ASSERT_EQ(Shelf().IsOpen(), open) << script;
    }
}

TEST_F(ShelfTest, ABoxChangesStationOnceAndThenTheShelfShuts) {
    driver.Run("shelf open; tap box0; stroke 0.3 box2 box3; wait 0.6");
    EXPECT_EQ(GameView::StationName(), "Cutting");
    EXPECT_TRUE(Shelf().IsOpen());

    driver.Run("tap box1; tap box2; wait 2");
    EXPECT_EQ(GameView::StationName(), "Curling");
    EXPECT_EQ(GameView::ToolName(), "Brush");
    EXPECT_FALSE(Shelf().IsOpen());
    EXPECT_TRUE(Stations().station()->IsVisited());
    EXPECT_EQ(StationAfter("tap dot5; wait 1; tap dot6"), "Curling");
}

// A tap on another station's box opens it with its sound, closes the current one with its own and, on the first visit,
// plays the station's greeting; a tap on the open box plays its already-open sound alone. All at pan 0 and their own
// pitch, which tells the already-open pop from those of the icons that grow in, each at a pitch of its own.
TEST_F(ShelfTest, EachBoxTapSoundsForWhatItDoes) {
    Ear ear;
    const auto count = [&](const SAEffect& sound) {
        return std::ranges::count_if(ear.Heard(sound), [&](const SASource* source) {
            return source->Source->pan == 0.0f && source->Source->pitch == sound.GetPitch();
        });
    };
    const MultiStationToolBoxGUI& cutting = *Stations().station()->multiToolBoxGUI;
    const MultiStationToolBoxGUI& curling = *Stations().StationTypeToStation(StationType::Curling)->multiToolBoxGUI;
    const SAEffect& greeting = *Stations().StationTypeToStation(StationType::Curling)->stationIntroSound;
    struct Step {
        const char* script;
        long opened, closed, alreadyOpen, greeted;
    };
    // A change of place closes no box with a sound, though its boxes are shown and hidden.
    const Step steps[] = {
        {"shelf open; tap box1", 1, 1, 0, 1}, {"shelf open; tap box1", 0, 0, 1, 0},
        {"shelf open; tap box0", 1, 1, 0, 0}, {"shelf open; tap box1", 1, 1, 0, 0},
        {"tap dot4; wait 2", 0, 0, 0, 1},     {"tap dot6; wait 2", 0, 0, 0, 0},
    };
    for (const Step& step : steps) {
        driver.Wait(0.6f);
        ear.Listen();
        driver.Run(step.script);
        driver.Wait(0.6f);
        SCOPED_TRACE(step.script);
        EXPECT_EQ(count(*curling.selectSound), step.opened);
        EXPECT_EQ(count(*cutting.deselectSound), step.closed);
        EXPECT_EQ(count(*curling.selectAlreadyOpenSound), step.alreadyOpen);
        EXPECT_EQ(count(greeting), step.greeted);
    }
}

// As the shelf opens, its camera rises to its open height and the salon's camera drops by the shelf's offset, each in
// step with the smoothed opening. The strip moves the salon's camera before the shelf steps, so by the opening of the
// frame before.
TEST_F(ShelfTest, OpeningRaisesTheShelfsCameraAndLowersTheSalonsInStep) {
    const Node& salon = Salon().cameraManager->mainCamera->GetNode();
    const Node& shelf = Shelf().categoryPanelCamera->GetNode();
    const float settled = Shelf().GetSmoothOpenT();
    driver.Step();
    const float resting = salon.LocalPosition().y + settled * Shelf().mainCameraOpenOffset;
    float lowest = resting;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame == 0) Shelf().Open();
        if (frame == 60) Shelf().Close();
        const float before = Shelf().GetSmoothOpenT();
        driver.Step();
        const float opened = Shelf().GetSmoothOpenT();
        ASSERT_NEAR(salon.LocalPosition().y, resting - before * Shelf().mainCameraOpenOffset, 1e-4f) << frame;
        ASSERT_NEAR(shelf.LocalPosition().y,
                    LerpUnclamped(Shelf().cameraClosedPosition, Shelf().cameraOpenPosition, opened), 1e-4f)
            << frame;
        lowest = std::min(lowest, salon.LocalPosition().y);
    }
    EXPECT_NEAR(lowest, resting - Shelf().mainCameraOpenOffset, 0.005f);
    EXPECT_NEAR(salon.LocalPosition().y, resting, 0.005f);
}

// A pull moves the shelf only once it has lasted a tenth of a second and gone more than 0.03 of the screen, and then
// by six times the finger's rise.
TEST_F(ShelfTest, APullMovesTheShelfOnlyPastItsDeadTimeAndDeadZone) {
    driver.Run("down 0 0.5,0.89; wait 0.2; move 0 0.5,0.865; wait 0.3");
    EXPECT_NEAR(Shelf().GetSmoothOpenT(), 0.0f, 1e-4f) << "0.025 of the screen";
    driver.Run("move 0 0.5,0.85");
    EXPECT_NEAR(Shelf().GetSmoothOpenT(), 6.0f * 0.015f * 16.0f / 60.0f, 1e-3f);
    driver.Run("up 0; wait 1.5");
    ASSERT_FALSE(Shelf().IsOpen());
    ASSERT_NEAR(Shelf().GetSmoothOpenT(), 0.0f, 1e-4f);

    driver.Run("down 0 0.5,0.89; move 0 0.5,0.84");
    EXPECT_NEAR(Shelf().GetSmoothOpenT(), 0.0f, 1e-4f) << "within its first tenth of a second";
    driver.Run("wait 0.1; move 0 0.5,0.83");
    EXPECT_NEAR(Shelf().GetSmoothOpenT(), 6.0f * 0.01f * 16.0f / 60.0f, 1e-3f);
    driver.Run("up 0");
}

// The box of the place the salon is at stands open, its contents shrunk away; a box left closes over its contents
// again.
TEST_F(ShelfTest, OnlyTheBoxOfThePlaceStandsOpenWithItsContentsGone) {
    const std::vector<MultiStationToolBoxGUI*> boxes = Node::AllInScene<MultiStationToolBoxGUI>();
    ASSERT_GE(boxes.size(), 3u);
    const auto contents = [&](size_t box) { return boxes[box]->boxContents.at(0)->LocalScale().x; };
    driver.Run("shelf open; wait 1");
    const float shown = contents(2);
    EXPECT_EQ(contents(0), 0.0f);
    EXPECT_GT(shown, 0.5f);
    driver.Run("tap box2; wait 2");
    EXPECT_EQ(contents(2), 0.0f);
    EXPECT_GT(contents(0), 0.5f);
}

TEST_F(ShelfTest, ScrollingStaysCalmOnVeryLongFrames) {
    driver.Run("shelf open; stroke 0.4 0.1,0.85 0.9,0.85");
    Time::SetScale(15.0f);
    driver.Step(30);
    EXPECT_NEAR(Shelf().categoryPanelCamera->GetNode().LocalPosition().x, 1.0f, 0.01f);
}

// A slide of 0.15 of the screen's width moves the row three times as far. The next place's row starts at its middle,
// though the offset would fit in it, and so does this place's row when the strip comes back.
TEST_F(ShelfTest, EachPlaceShowsItsRowFromTheMiddle) {
    const auto scrolled = [] { return Shelf().categoryPanelCamera->GetNode().LocalPosition().x; };
    const float middle = scrolled();
    driver.Run("shelf open; stroke 0.4 0.4,0.85 0.55,0.85; wait 1");
    ASSERT_NEAR(scrolled() - middle, 0.45f, 0.01f);
    for (const char* station : {"MakeUp", "Cutting"}) {
        driver.Run(fmt::format("station {}; wait 1", station));
        EXPECT_NEAR(scrolled(), middle, 0.001f) << station;
    }
}

// Its opening and closing times are the same in the salon's content, so this one is set apart.
TEST_F(ShelfTest, ItShutsInItsClosingTime) {
    driver.Run("shelf open");
    Shelf().closingTime = 0.5f;
    Shelf().Close();
    driver.Wait(0.4f);
    EXPECT_TRUE(Shelf().IsAutoClosing());
    driver.Wait(0.15f);
    EXPECT_FALSE(Shelf().IsAutoClosing());
}

// A place without a shelf has none to show. Were it to count as unseen, the shelf would open by itself on every visit
// to the cutting station, for ever.
TEST_F(ShelfTest, NoneIsLeftToShowOnceTheRealOnesHaveBeenOpened) {
    const auto allOpened = [] { return std::ranges::all_of(Stations().stations, &Station::HasOpenedShelfTutorial); };
    driver.Run("shelf open; station Bands; station Eyelashes");
    EXPECT_FALSE(allOpened());
    driver.Run("station HatsGlasses");
    EXPECT_TRUE(allOpened());
}

}  // namespace
