/*
 * Drives the salon with scripted fingers and checks how its surroundings respond: wall and counter
 * props, the radio, the clock, the street's cars, the hour and the weather. Most prop tests press
 * a place, read the list from AnsweringProps while the finger is still down, and lift only then.
 * The pauses before a press give an earlier answer time to end, because one still running would be
 * listed too. The street tests instead step through frames and compare each car with what was
 * noted of it before. Hour, month and day are static members of TimeOfDayManager, so a value set
 * for one look stays until it is set again.
 */
#include <span>

#include <fmt/core.h>

#include "core/device/VoskSetting.h"
#include "core/sound/AudioManager.h"
#include "core/sound/MusicManager.h"
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/app/Screen.h"
#include "engine/base/Json.h"
#include "engine/base/Settings.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sound/SoundSource.h"
#include "render/widgets/TapAnswer.h"
#include "salon/SalonTest.h"
#include "salon/radio/Radio.h"
#include "salon/set/BackgroundManager.h"
#include "salon/set/Clock.h"
#include "salon/street/Car.h"
#include "salon/street/TimeOfDayManager.h"

namespace {

// The props that are moving, or sparkling, with their own sound just now.
std::vector<std::string> AnsweringProps() {
    // Callers compare the whole list, so a second prop that answers by accident fails a case just
    // as a silent one does.
    std::vector<std::string> props;
    for (const TapAnswer* answer : Node::AllInScene<TapAnswer>()) {
        // A sound counts as the prop's own when some playing source holds one of its clips. Props
        // that share a clip are told apart by the movement below.
        const bool sounding = std::ranges::any_of(Node::AllInScene<SoundSource>(), [&](const SoundSource* source) {
            return source->IsPlaying() && std::ranges::count(answer->sound->Clips, source->clip) > 0;
        });
        // With a motion, only the answer's own clip counts, not whatever else that player may be
        // running. Without one, the sparkles have to be set, as they are asked instead.
        const bool moving = answer->motion ? answer->motion->IsPlaying(answer->clip) : answer->sparkles->IsPlaying();
        if (moving && sounding) props.push_back(answer->GetNode().name);
    }
    return props;
}

// A finger put down at a place of a station, and the prop that answers it, if any.
struct Press {
    const char* station;
    // Either "x,y" in fractions of the screen, with y growing downwards, or a name the driver
    // knows, such as "lips" or "back".
    const char* place;
    // Null when nothing at all may answer.
    const char* prop;
};

// Goes to the station anew for every press, even if the last one was there too, so that no case
// depends on where the one before it ended. A null prop turns into an empty list, which makes the
// case fail if anything answers.
void ExpectAnswers(Driver& driver, std::span<const Press> presses) {
    for (const auto& [station, place, prop] : presses) {
        driver.Run(fmt::format("station {}; wait 3; down 0 {}", station, place));
        EXPECT_EQ(AnsweringProps(), prop ? std::vector<std::string>{prop} : std::vector<std::string>{}) << place;
        driver.Run("up 0");
    }
}

class LivingSalonTest : public SalonTest {
protected:
    // Takes the first T in the scene. The call to at() makes a missing one fail loudly instead of
    // reading past the end.
    template <class T>
    static T& The() {
        return *Node::AllInScene<T>().at(0);
    }
    static MusicManager& Music() { return *Salon().musicManager; }
    static BackgroundManager& Backdrop() { return *Salon().backgroundManager; }
    static float DialAngle() { return The<Radio>()._dialPivot->Euler().z; }

    // The name of the weather that a new visit on that day gets.
    static std::string WeatherOn(int month, int day) {
        // Setup chooses the weather from the date set here, and Unsetup takes the look down again
        // at once. The name is read after that, so currentWeather has to outlive Unsetup. The date
        // stays set when this returns.
        TimeOfDayManager::_month = month;
        TimeOfDayManager::_day = day;
        The<TimeOfDayManager>().Setup(Salon().GetNode());
        The<TimeOfDayManager>().Unsetup();
        return TimeOfDayManager::currentWeather.value().name;
    }
};

TEST_F(LivingSalonTest, TheClockTheLampAndThePlantOnTheShelfAnswerAFingerWhateverTheTool) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.3,0.18", "clock"}, {"0.5,0.12", "lamp-main"}, {"0.08,0.22", "pot-shelf"}, {"0.1,0.28", "pot-shelf"}};
    driver.Run("tool Cut");
    for (const auto& [place, prop] : cases) {
        driver.Run(std::string("wait 3; down 0 ") + place);
        EXPECT_EQ(AnsweringProps(), std::vector<std::string>{prop}) << place;
        driver.Run("up 0");
    }
    // With the same tool in hand, a press away from the props must wake none, which shows that
    // they answer to their own places and not to any touch.
    driver.Run("wait 3; down 0 0.5,0.45");
    EXPECT_EQ(AnsweringProps(), std::vector<std::string>{});
    driver.Run("up 0");
}

TEST_F(LivingSalonTest, TheDecorationsOfTheWallsAnswerAFingerEachAndOnlyTheirOwn) {
    // No prop for a press on the character.
    const Press cases[] = {
        {"MakeUp", "0.25,0.06", "hang-butterfly-1"},
        {"MakeUp", "0.9,0.13", "hang-butterfly-2"},
        {"MakeUp", "0.74,0.05", "hang-star-1"},
        {"MakeUp", "0.07,0.17", "hang-star-2"},
        {"MakeUp", "lips", nullptr},
        {"Clothes", "0.26,0.16", "hang-tee-4"},
        {"Clothes", "0.44,0.17", "hang-dress-5"},
        {"Clothes", "0.73,0.14", "hang-sock-7"},
        {"Clothes", "0.53,0.1", "bird"},
        {"Clothes", "forehead", nullptr},
        {"Clothes", "0.07,0.47", "hats"},
        {"Clothes", "0.93,0.47", "necklaces"},
        {"Cutting", "0.29,0.04", "bunting-2"},
        {"Cutting", "0.86,0.3", "town"},
        {"Cutting", "0.9,0.45", "window-box"},
        {"Cutting", "0.93,0.2", "cloud-1"},
        {"Cutting", "0.89,0.15", "sun"},
        {"Beard", "0.1,0.35", "pole"},
        {"Beard", "0.3,0.35", nullptr},
        {"Photo", "0.26,0.06", "lamp-1"},
        {"Photo", "0.38,0.015", "truss"},
        {"Photo", "0.35,0.12", "pelmet"},
        {"Photo", "0.86,0.21", "frames"},  // the sun drawn on the backdrop
        {"Photo", "0.1,0.2", "frames"},
        {"UpStairs", "0.87,0.09", "lamp-hall"},
        {"UpStairs", "0.13,0.74", "watering-can"},
        {"DownStairs", "0.5,0.05", "garland"},
        {"DownStairs", "0.13,0.71", "yarn-basket"},
        {"DownStairs", "0.87,0.76", "cat-bowl"},
        {"DownStairs", "0.333,0.677", "cat"},  // asleep on the landing, within the stairs
        {"DownStairs", "0.40,0.66", "cat"},
    };
    ExpectAnswers(driver, cases);
}

// The mirror behind the face station shows while the magnifier is up, as it is while a parcel of tools waits there.
TEST_F(LivingSalonTest, TheMirrorOfTheFaceWallAnswersOnlyWhileTheMagnifierIsUp) {
    driver.Run("station MakeUp; wait 3; down 0 0.3,0.22");
    EXPECT_EQ(AnsweringProps(), std::vector<std::string>{});
    // The finger goes down at the same place as before, so only the opened shelf and the tap at
    // 0.4,0.82 can account for the mirror's answer.
    driver.Run("up 0; shelf open; tap 0.4,0.82; wait 3; down 0 0.3,0.22");
    EXPECT_EQ(AnsweringProps(), std::vector<std::string>{"mirror"});
    driver.Run("up 0");
}

// Beside each press on what stands before a prop, one on the bare prop.
TEST_F(LivingSalonTest, APropKeepsStillUnderAFingerOnWhatStandsBeforeIt) {
    // No prop where something else is in front.
    const Press cases[] = {
        {"Clothes", "0.19,0.5", nullptr},  // the hair, over the coat stand
        {"Clothes", "0.07,0.47", "hats"},
        {"Clothes", "0.04,0.8", nullptr},  // the counter, over the coat stand's foot
        {"Shower", "0.9,0.08", nullptr},   // the shower head, hanging before the bunting
        {"Shower", "0.29,0.04", "bunting-2"},
        {"MakeUp", "0.11,0.46", nullptr},  // the magnifier, over the potted plant
        {"MakeUp", "0.03,0.4", nullptr},   // its rim, over the potted plant
        {"MakeUp", "0.97,0.3", nullptr},   // its rim, over the perfumes
        {"MakeUp", "0.98,0.27", "perfumes"},
        {"Cutting", "0.495,0.04", "lamp-main"},  // its cord, drawn over the bunting
        {"Cutting", "0.35,0.05", "bunting-2"},
        {"Cutting", "0.44,0.06", "bunting-2"},       // a flag beside the cord, in the lamp's area
        {"DownStairs", "0.13,0.71", "yarn-basket"},  // before the stairs
    };
    // The lamp's cord at 0.495 and the flag at 0.44 are close together, and both lie in the lamp's
    // area. The lamp may answer only the first, so what is drawn under the finger has to decide,
    // not the area alone.
    ExpectAnswers(driver, cases);
}

TEST_F(LivingSalonTest, TheStairsTakeAFingerOnThemAndNotOneOnWhatIsDrawnBeforeThem) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"DownStairs", "0.13,0.71", false},                                        // the yarn basket
        {"DownStairs", "0.87,0.76", false},                                        // the cat's bowl
        {"UpStairs", "0.13,0.74", false},                                          // the watering can
        {"DownStairs", "0.333,0.677", false}, {"DownStairs", "0.40,0.66", false},  // the cat on the landing
        {"DownStairs", "0.55,0.55", true},    {"UpStairs", "0.45,0.55", true},
    };
    for (const auto& [station, place, climbs] : cases) {
        // A climb leaves the view at another station, so each case has to walk back to its own
        // before the tap.
        driver.Run(fmt::format("station {}; wait 1", station));
        EXPECT_EQ(StationAfter(fmt::format("tap {}; wait 1", place)) != station, climbs) << station << " " << place;
    }
}

TEST_F(LivingSalonTest, TheCatOnTheLandingStretchesOverAShadowThatKeepsToTheCushion) {
    driver.Run("station DownStairs; wait 3");
    const Node& stairs = *Node::FindInScene("stairs-down")->Find("stairs");
    const Node& cat = *stairs.Find("cat");
    const Node& shadow = *stairs.Find("cat-shadow");
    const Vec3 resting = shadow.Position();
    const float restingWidth = shadow.LocalScale().x;
    const auto catWidth = [&] { return cat.Get<SpriteRenderer>()->WorldBounds().Size().x; };
    const float catResting = catWidth();

    driver.Run("down 0 0.333,0.677; wait 0.05");
    // If the cat had not moved, a shadow that stays put would prove nothing, so this has to hold
    // before the shadow is checked.
    ASSERT_GT(cat.Position().y, resting.y + 0.001f) << "the cat rises as it wakes";
    EXPECT_FLOAT_EQ(shadow.Position().y, resting.y);
    driver.Run("wait 0.3");
    ASSERT_GT(catWidth(), catResting * 1.05f) << "and stretches";
    // The two are compared as shares of their resting widths, since one is a scale and the other a
    // size in the world. A cat grown to 1.1 times its width needs a shadow scaled to 1.1 times its
    // own.
    EXPECT_NEAR(shadow.LocalScale().x / restingWidth, catWidth() / catResting, 1e-3f);
    EXPECT_FLOAT_EQ(shadow.Position().y, resting.y);
    driver.Run("up 0; wait 1");
    EXPECT_NEAR(shadow.LocalScale().x, restingWidth, 1e-4f);
}

// The back button, the dots and the shelf's handle are drawn over the strip by cameras of their own.
TEST_F(LivingSalonTest, APropKeepsStillUnderAFingerOnTheInterface) {
    for (const char* place : {"0.5,0.87", "dot2", "back"}) {
        // The props are read before the finger lifts, because letting go completes a tap and may
        // lead away from the station. For the same reason "back" comes last: its tap starts the
        // way out of the salon.
        driver.Run(fmt::format("station Cutting; wait 3; down 0 {}", place));
        EXPECT_EQ(AnsweringProps(), std::vector<std::string>{}) << place;
        driver.Run("up 0");
    }
}

// The ends of the counters and walls show only in a wide window.
TEST(WideSalonTest, TheThingsAtTheEndsOfTheCountersAndWallsAnswerAFinger) {
    // The window's size is given when the driver is built, so this test makes its own driver and
    // takes a seat by script. The folder is declared first so that it is destroyed after the
    // driver that uses it.
    ScratchFolder scratch;
    Driver driver({.dataDir = scratch.Path(), .size = {1280, 720}, .draw = false});
    const Press cases[] = {
        {"Cutting", "0.12,0.76", "jar"},
        {"MakeUp", "0.16,0.75", "brushes"},
        {"MakeUp", "0.84,0.75", "perfume"},
        {"Beard", "0.16,0.74", "tonic"},
        {"Beard", "0.85,0.71", "cactus"},
        {"Photo", "0.25,0.33", "softbox-left"},
        {"Photo", "0.75,0.33", "softbox-right"},
        {"Cutting", "0.985,0.58", "pot-corner"},
        {"Beard", "0.32,0.06", "lamp-left"},
        {"Beard", "0.69,0.06", "lamp-right"},
        {"Beard", "0.66,0.42", "tonics"},
        {"Beard", "0.74,0.23", "mirror"},
        {"Clothes", "0.26,0.61", "long-mirror"},
        {"UpStairs", "0.73,0.24", "picture-house"},
        {"UpStairs", "0.26,0.27", "picture-cat"},
        {"UpStairs", "0.73,0.65", "pot-hall"},
        {"UpStairs", "0.76,0.72", "vase"},
        {"UpStairs", "0.27,0.75", "albums"},
        {"DownStairs", "0.73,0.28", "snapshots"},
        {"DownStairs", "0.28,0.68", "pot-landing"},
        {"DownStairs", "0.23,0.76", "boxes"},
        {"DownStairs", "0.28,0.26", "porthole"},
        {"DownStairs", "0.855,0.2", "ivy"},
        {"DownStairs", "0.985,0.14", "sconce"},
        {"Cutting", "0.62,0.2", "cloud-1"},
        {"Cutting", "0.684,0.135", "cloud-2"},
        {"Cutting", "0.703,0.257", "window-glass"},
        {"Cutting", "0.6,0.125", "window-glass"},
        {"Cutting", "0.564,0.139", "window-frame"},
        {"Cutting", "0.71,0.229", "window-frame"},  // the bar across
        {"Cutting", "0.668,0.12", "window-frame"},  // the bar down
        {"Photo", "0.31,0.5", "curtain-left"},
        {"Photo", "0.69,0.5", "curtain-right"},
        {"Cutting", "back", nullptr},
    };
    driver.Run("seat 0");
    ExpectAnswers(driver, cases);
    EXPECT_EQ(driver.Errors(), std::vector<std::string>());
}

TEST_F(LivingSalonTest, APullOfTheStripThatStartsOnAGarmentGoesWhereOneFromTheBareWallGoes) {
    const std::string fromWall = StationAfter("station Clothes; stroke 0.6 0.02,0.4 0.6,0.4");
    // If the pull from the wall went nowhere, both pulls could end at Clothes and the comparison
    // at the end would pass without meaning anything.
    ASSERT_NE(fromWall, "Clothes");
    // Proves that the second pull really starts on a garment. The press must leave the strip where
    // it is, as the pull after it names no station and sets off from wherever the view stands.
    driver.Run("station Clothes; wait 3; down 0 0.02,0.15");
    EXPECT_EQ(AnsweringProps(), std::vector<std::string>{"hang-dress-2"});
    driver.Run("up 0; wait 3");
    EXPECT_EQ(StationAfter("stroke 0.6 0.02,0.15 0.6,0.15"), fromWall);
}

// The driver's state names each track of the playlist as the radio reaches it, and none in the silence.
TEST_F(LivingSalonTest, TheRadioStepsThroughItsTunesAndSilenceAndRemembersItsPlace) {
    const std::vector<Json> playlist = Json::Load("audio/radio")["tracks"].Items();
    ASSERT_EQ(Music().GetTrackCount(), int(playlist.size()));
    driver.Run("station Beard");
    for (int track = 0; track < Music().GetTrackCount(); ++track) {
        EXPECT_EQ(Music().GetCurrentTrack(), track);
        EXPECT_TRUE(Music().IsMusicPlaying());
        EXPECT_EQ(driver.State()["track"].String(), playlist[size_t(track)]["clip"].String());
        const float before = DialAngle();
        driver.Run("tap radio; wait 2");
        // IsSilentTrack is read after the tap, so it tells of the step just reached. With three
        // tunes, the first two taps must turn the dial up, and the third, into the silence, must
        // not.
        EXPECT_EQ(DialAngle() > before, !Music().IsSilentTrack());
    }
    EXPECT_FALSE(Music().IsMusicPlaying());
    EXPECT_EQ(driver.State()["track"].String(), "");

    // From the silence, the first tap comes round to track 0 and the second goes on to track 1,
    // which must still be playing after the salon is left and entered again.
    driver.Run("tap radio; wait 1; tap radio; wait 1; leave; seat 0; wait 1");
    EXPECT_EQ(Music().GetCurrentTrack(), 1);
    EXPECT_TRUE(Music().IsMusicPlaying());
}

// Each tap tunes, the tap into the silence switches off and the one out of it switches on, each panned by the finger.
// A press while the radio still eases back from the last one squashes it at once as far as that one had.
TEST_F(LivingSalonTest, TheRadioSoundsEachTapAndSquashesAgainFromWhereItWas) {
    Radio& radio = The<Radio>();
    driver.Run("station Beard");
    Ear ear;
    // Place gives a fraction of the screen, while GetPan is handed pixels.
    const float pan = AudioManager::GetPan(driver.Place("radio").x * float(Screen::Width()));
    // One tap more than there are tunes. With three tunes, taps 1 and 2 tune, tap 3 switches off
    // and tap 4 switches on again.
    for (int tap = 1; tap <= Music().GetTrackCount() + 1; ++tap) {
        ear.Listen();
        driver.Run("tap radio");
        const bool last = tap == Music().GetTrackCount();
        const bool first = tap == Music().GetTrackCount() + 1;
        const std::vector<float> heard = ear.Pans(*(last    ? radio.radioOffSound
                                                    : first ? radio.radioOnSound
                                                            : radio.radioTuningSound));
        // Adds up all three sounds, so that a tap which makes the right one and another besides it
        // fails too.
        EXPECT_EQ(ear.Pans(*radio.radioTuningSound).size() + ear.Pans(*radio.radioOffSound).size() +
                      ear.Pans(*radio.radioOnSound).size(),
                  1u)
            << tap;
        ASSERT_EQ(heard.size(), 1u) << tap;
        EXPECT_NEAR(heard[0], pan, 0.005f) << tap;
        driver.Wait(1.0f);
    }

    const Vec3 resting = radio._graphicsPivot->LocalScale();
    driver.Run("down 0 radio; wait 0.5");
    const float squashed = radio._graphicsPivot->LocalScale().y;
    ASSERT_NEAR(squashed, resting.y * 0.84f, 1e-3f);
    // Lifted beside it, so that no new tune bounces it.
    driver.Run("move 0 0.5,0.5; up 0; wait 0.05; down 0 radio");
    // Read with no wait after the press, while the radio was still on its way back. A squash taken
    // from a height it had eased to, say 0.9 of the resting one, would give 0.756 of it instead of
    // 0.84.
    EXPECT_NEAR(radio._graphicsPivot->LocalScale().y, squashed, 1e-3f);
    driver.Run("up 0; wait 1");
    EXPECT_EQ(radio._graphicsPivot->LocalScale(), resting);
}

TEST_F(LivingSalonTest, TheRadioIgnoresAFingerThatSlidesOffAndAnyWhileMusicIsOff) {
    using namespace Vosk::Settings;
    driver.Run("station Beard; stroke 0.2 radio 0.1,0.1");
    ::Settings::SetInt(VoskSettingExtensions::ToIdentifier(VoskSetting::Music), 0);
    driver.Run("tap radio");
    // Judges both the slide and the tap with the music off: if either had counted, the radio would
    // have moved on from track 0.
    EXPECT_EQ(Music().GetCurrentTrack(), 0);
}

TEST_F(LivingSalonTest, MusicIsSofterFarFromTheRadioAndStillFadesIntoSilence) {
    driver.Run("station Photo; wait 1");
    // The distance is squared, so the music drops slowly near the radio and faster further away. A
    // radio at x = 4 would give (20 / 40)² = 0.25, and so a volume of 0.2625 and a pan of 0.125.
    const float farness = std::pow((24.0f - The<Radio>().GetNode().Position().x) / 40.0f, 2.0f);
    EXPECT_NEAR(Music().CurrentSourceVolume(), 0.35f * (1.0f - farness), 0.002f);
    EXPECT_NEAR(Music().CurrentSourcePan(), 0.5f * farness, 0.002f);

    driver.Run("station Beard; tap radio; tap radio; tap radio; wait 1; tap radio; wait 0.4");
    // The formula above gives 0.35 at no distance at all, so a tune that simply played on beside
    // the radio would stay above this bound.
    EXPECT_LT(Music().CurrentSourceVolume(), 0.25f);
}

TEST_F(LivingSalonTest, TheClockShowsTheTime) {
    // Holds from 600 to 699 milliseconds into a second. The second hand has come to rest by then,
    // and there is still time to read the clock before the second changes.
    driver.WaitUntil("the hand to rest", [] { return Time::Local().millisecond / 100 == 6; });
    const Time::LocalDate now = Time::Local();
    const Clock& clock = The<Clock>();
    // DeltaAngle goes the short way round, so a hand at 359.95 degrees is close to one expected at
    // 0.
    EXPECT_NEAR(DeltaAngle(clock.secondsTrans->Euler().z, 6.0f * float(now.second)), 0.0f, 0.1f);
    EXPECT_NEAR(DeltaAngle(clock.minutesTrans->Euler().z, 6.0f * float(now.minute)), 0.0f, 0.1f);
    // The hour hand creeps with the minutes, where the minute hand takes no account of the
    // seconds. At 15:20 it is expected at 450 + 10 = 460 degrees, which is the same as 100.
    EXPECT_NEAR(DeltaAngle(clock.hoursTrans->Euler().z, 30.0f * float(now.hour) + 0.5f * float(now.minute)), 0.0f,
                0.5f);
}

TEST_F(LivingSalonTest, ACarInTheWindowHopsAndHoots) {
    const auto place = [] {
        for (const Car* car : Node::AllInScene<Car>()) {
            const Vec3 seen = Camera::Main()->WorldToViewport(car->chasisTransform->Position());
            // Keeps to a strip near the right edge of the view. The y is turned over because the
            // viewport counts it from the bottom and the driver's places from the top.
            if (seen.x > 0.8f && seen.x < 0.95f) return std::optional(Vec2(seen.x, 1.0f - seen.y));
        }
        return std::optional<Vec2>();
    };
    driver.WaitUntil("a car in the window", [&] { return place().has_value(); });
    // No frame runs between the end of the wait and these calls, so the car is still in the window
    // and the empty result cannot come up here. The press lands slightly above the chassis's own
    // point.
    driver.Run(fmt::format("down 0 {},{}", place()->x, place()->y - 0.01f));
    EXPECT_EQ(AnsweringProps(), std::vector<std::string>{"body"});
    driver.Run("up 0");
}

TEST_F(LivingSalonTest, PlantsSwayUntilADeveloperStopsThem) {
    const Material& plants = *Backdrop().backgroundPlants.plantTimePropertyValue.material;
    Backdrop().TogglePlantAnimation();
    driver.Wait(1.0f);
    EXPECT_EQ(plants.GetFloat("_PlantTime"), 0.0f);
    Backdrop().TogglePlantAnimation();
    driver.Step(600);
    // The time was 0 while the plants stood still, so this is what exactly 600 frames add to it.
    // Another number of frames needs another value.
    EXPECT_NEAR(plants.GetFloat("_PlantTime"), 1.0336f, 0.005f);
}

TEST_F(LivingSalonTest, CarsKeepComingBothWaysOneToALane) {
    std::map<Car*, float> lastX;
    int leftwards = 0, rightwards = 0;
    for (int second = 0; second < 60; ++second) {
        driver.Wait(1.0f);
        std::map<Car*, float> now;
        for (Car* car : Node::AllInScene<Car>()) {
            const float x = now[car] = car->GetNode().Position().x;
            const bool facesLeft = car->GetNode().LocalScale().x < 0.0f;
            EXPECT_FALSE(car->lightObjects[0]->IsLive());
            if (lastX.contains(car)) {
                // A car with a negative x scale must gain x from one second to the next, and one
                // with a positive scale must not. The direction is therefore the reverse of what a
                // plain reading of the sign suggests.
                EXPECT_EQ(x > lastX[car], facesLeft);
            } else {
                // Counts a car when it was not there a second ago, so one that goes away and comes
                // back counts again.
                ++(facesLeft ? leftwards : rightwards);
            }
        }
        EXPECT_LE(now.size(), 2u);
        lastX = now;
    }
    EXPECT_GE(leftwards, 2);
    EXPECT_GE(rightwards, 2);
}

// A car's engine is loudest in the middle of the screen and half as loud at its edge, panned by 0.8 of its place
// across it, at a pitch no more than 0.2 below its pace's.
TEST_F(LivingSalonTest, ACarSoundsByItsPlaceOnTheScreen) {
    const auto driving = [] {
        std::vector<const Car*> cars;
        for (const Car* car : Node::AllInScene<Car>()) {
            if (car->GetNode().ActiveInHierarchy()) cars.push_back(car);
        }
        return cars;
    };
    const auto matches = [](const Car& car) {
        const float x = Camera::Main()->WorldToViewport(car.GetNode().Position()).x;
        // Gives 1 in the middle and 0.5 at either edge, and goes on falling outside: 0.3 at x =
        // 1.2. The pan below is clamped instead and stays at 0.4 from the right edge on.
        const float loudness = 1.0f - std::abs(x - 0.5f);
        return std::ranges::any_of(Node::AllInScene<SASource>(), [&](const SASource* source) {
            return source->CurrentLoop == car.carSound && std::abs(source->VolumeMultiplier - loudness) < 0.01f &&
                   std::abs(source->Source->pan - (Clamp01(x) - 0.5f) * 0.8f) < 0.01f &&
                   source->Source->pitch >= 0.9f + 0.075f - 0.2f && source->Source->pitch <= 0.9f + 0.2f;
        });
    };
    int heard = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        driver.Step();
        for (const Car* car : driving()) {
            const float x = Camera::Main()->WorldToViewport(car->GetNode().Position()).x;
            // Further out than this the loudness would be under 0.1, and no sound is asked of the
            // car.
            if (x < -0.4f || x > 1.4f) continue;
            ASSERT_TRUE(matches(*car)) << x;
            ++heard;
        }
    }
    // Without enough cars seen, the loop above could pass by checking nothing.
    EXPECT_GT(heard, 60);
}

// Once the salon is being left, no car keeps its engine going: the loops run out as the screen fades.
TEST_F(LivingSalonTest, NoCarKeepsItsEngineGoingWhileTheSalonIsLeft) {
    const auto engines = [] {
        std::vector<const SASource*> heard;
        for (const Car* car : Node::AllInScene<Car>()) {
            for (const SASource* source : Node::AllInScene<SASource>()) {
                if (source->PlayingLoop && source->CurrentLoop == car->carSound) heard.push_back(source);
            }
        }
        return heard;
    };
    // An engine has to be running before the salon is left, or there would be no loop to run out.
    driver.WaitUntil("a car", [&] { return !engines().empty(); });
    const Game& salon = Salon();
    driver.Tap(driver.Place("back"));
    driver.WaitUntil("the salon's end", [&] { return salon.changingScene(); });
    const float left = Time::Now();
    int frames = 0;
    // Stops as soon as another game has taken over. The reference to the salon is only compared by
    // address here, so this works even when the salon is gone.
    for (; frames < 30 && Game::Instance() == &salon; ++frames) {
        // A loop may still be heard fading, but none may have been started again after the moment
        // of leaving.
        for (const SASource* source : engines())
            EXPECT_LE(source->LastLoopTime, left) << frames;
        driver.Step();
    }
    EXPECT_GT(frames, 10);
}

// After a car has left its lane, the next one comes 5 to 10 seconds later. A lane is told by the way its cars face.
TEST_F(LivingSalonTest, EachLaneSendsItsNextCarFiveToTenSecondsAfterTheLast) {
    std::map<bool, float> leftAt;  // by facing left
    std::map<bool, std::vector<float>> gaps;
    std::map<const Car*, bool> driving;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        driver.Step();
        std::map<const Car*, bool> now;
        for (const Car* car : Node::AllInScene<Car>()) {
            if (car->GetNode().ActiveInHierarchy()) now[car] = car->GetNode().LocalScale().x < 0.0f;
        }
        // A car that was driving in the last frame and is not now has left. The way it faced is
        // taken from the last frame's map, the place where it is still known.
        for (const auto& [car, facesLeft] : driving) {
            if (!now.contains(car)) leftAt[facesLeft] = Time::Now();
        }
        for (const auto& [car, facesLeft] : now) {
            // The first car of a lane has no departure before it, so it gives no gap.
            if (!driving.contains(car) && leftAt.contains(facesLeft)) {
                gaps[facesLeft].push_back(Time::Now() - leftAt[facesLeft]);
            }
        }
        driving = now;
    }
    for (const auto& [facesLeft, lane] : gaps) {
        ASSERT_GE(lane.size(), 2u) << facesLeft;
        for (const float gap : lane) {
            EXPECT_GE(gap, 5.0f) << facesLeft;
            // Cars are looked at once a frame, so a gap may read slightly longer than it was. The
            // extra thirtieth of a second allows for that.
            EXPECT_LE(gap, 10.0f + 1.0f / 30.0f) << facesLeft;
        }
    }
    // The loop above passes over a lane that never gave a gap, so the number of lanes is checked
    // on its own.
    EXPECT_EQ(gaps.size(), 2u);
}

TEST_F(LivingSalonTest, TheStreetCanBeDressedForTheHourAndUndressedAgain) {
    TimeOfDayManager& looks = The<TimeOfDayManager>();
    // With no weathers left to choose from, the hour alone decides the look.
    looks.weathers.clear();
    const std::tuple<int, const char*, bool> cases[] = {
        {5, "Night", true}, {6, "Dawn", false}, {17, "Day", false}, {18, "Dusk", true}, {23, "Night", true}};
    for (const auto& [hour, look, dark] : cases) {
        SCOPED_TRACE(hour);
        TimeOfDayManager::_hour = hour;
        looks.Setup(Salon().GetNode());
        EXPECT_TRUE(Salon().GetNode().Find(look));
        EXPECT_EQ(TimeOfDayManager::darkDayTime, dark);
        // Of these hours, 17 alone leaves the backdrop untinted. Dawn has a tint although it does
        // not count as dark.
        EXPECT_EQ(Backdrop().tintMaterial->MainColor() == kWhite, hour == 17);

        looks.Unsetup();
        driver.Step();
        EXPECT_FALSE(Salon().GetNode().Find(look));
        EXPECT_EQ(Backdrop().tintMaterial->MainColor(), kWhite);
    }
}

// In the day's place in the window, the night hangs its moon.
TEST(WideSalonTest, TheMoonOfTheNightAnswersAFinger) {
    ScratchFolder scratch;
    Driver driver({.dataDir = scratch.Path(), .size = {1280, 720}, .draw = false});
    driver.Run("seat 0; station Cutting");
    TimeOfDayManager& looks = *Node::AllInScene<TimeOfDayManager>().at(0);
    looks.weathers.clear();
    TimeOfDayManager::_hour = 23;
    looks.Setup(Game::Instance()->GetNode());
    driver.Run("wait 3; down 0 0.625,0.157");
    EXPECT_EQ(AnsweringProps(), std::vector<std::string>{"moon"});
    driver.Run("up 0");
    looks.Unsetup();
    // The hour is static, so 23 would otherwise carry over into whatever runs next in the same
    // process.
    TimeOfDayManager::_hour = -1;
}

TEST_F(LivingSalonTest, WeatherFollowsItsSeasonAndLastsHalfAMinute) {
    using enum ProbabilityTemporalModifier::CustomDate::MonthEnum;
    const ProbabilityTemporalModifier earlySummer{0.0f, {1, June}, {10, August}};
    TimeOfDayManager& looks = The<TimeOfDayManager>();
    looks.weathers = {{"Snow", 1.0f, {earlySummer}}, {"Rain", 0.0f, {earlySummer}}};
    // Changes Rain's own copy of the modifier. Between the dates, Snow falls from 1 to 0 and Rain
    // rises from 0 to 1, so exactly one of them is possible on any day and the choice is certain.
    looks.weathers[1].probabilityModifiers[0].probability = 1.0f;

    // Month and day are each held to their own range. The 15th of July lies between the two dates,
    // yet 15 is not within 1 to 10, so it still gets Snow, while the 5th of July counts as Rain's.
    const std::tuple<int, int, const char*> cases[] = {
        {5, 5, "Snow"}, {6, 1, "Rain"}, {7, 15, "Snow"}, {8, 10, "Rain"}, {9, 5, "Snow"}};
    for (const auto& [month, day, weather] : cases) {
        // The pause makes the next Setup choose afresh. Without it, the weather of the case before
        // would last into this one.
        looks.OnPause(true);
        EXPECT_EQ(WeatherOn(month, day), weather) << month;
    }
    driver.Wait(10.0f);
    // The last case left Snow behind. After 10 seconds it still holds, although the date now
    // belongs to Rain, and after 31 in all the date decides again.
    EXPECT_EQ(WeatherOn(7, 5), "Snow");
    driver.Wait(21.0f);
    EXPECT_EQ(WeatherOn(7, 5), "Rain");
}

}  // namespace
