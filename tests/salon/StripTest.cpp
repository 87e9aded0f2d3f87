#include "character/Character.h"
#include "character/CharacterManager.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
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
    driver.Run(kFlickToLeftPlace);
    EXPECT_GT(moving.LocalScale().x, resting.x * 1.1f) << "it swells while the strip moves";
}

TEST_F(StripTest, TheChairSinksForTheShowerAndRisesAsTheStripIsPulledAway) {
    const float raised = CharacterPosition().y;
    driver.Run("station Shower; wait 1");
    EXPECT_NEAR(CharacterPosition().y, raised - 0.3f, 0.01f);
    driver.Run("down 0 0.2,0.89; move 0 0.35,0.89; move 0 0.5,0.89; wait 1.5");
    EXPECT_EQ(GameView::StationName(), "Shower");
    EXPECT_NEAR(CharacterPosition().y, raised, 0.02f);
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
