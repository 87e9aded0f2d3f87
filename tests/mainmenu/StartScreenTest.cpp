#include <fmt/core.h>

#include "core/boot/SharedGameState.h"
#include "core/inject/VoskInjector.h"
#include "core/sound/SoundDefinitions.h"
#include "core/touch/SimplyTouch.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/app/App.h"
#include "engine/base/Json.h"
#include "engine/base/Settings.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundSource.h"
#include "engine/ui/Label.h"
#include "mainmenu/MenuTest.h"
#include "mainmenu/start/CameraMainMenuMovement.h"
#include "mainmenu/start/MainMenuAudioManager.h"
#include "mainmenu/start/MainMenuGUIManager.h"
#include "mainmenu/start/MainMenuLogo.h"
#include "render/popup/MessagePopUp.h"
#include "render/transitions/OverlayTransition.h"
#include "render/widgets/TapAnswer.h"
#include "services/account/TokenProvider.h"
#include "services/locale/Locale.h"
#include "services/sdk/Controller.h"

namespace {

struct StartScreenTest : MenuTest {
    void SetUp() override {
        driver.WaitUntil("the buttons", [this] { return Offers("start"); });
        driver.Wait(0.5f);
    }
};

TEST_F(StartScreenTest, TheBackKeyLeavesTheBookThenAGateAndOnlyThenTheGame) {
    driver.Run("menu; back; back; wait 1.5");
    EXPECT_TRUE(Menu().IsInStartScreen());
    EXPECT_FALSE(Offers("back"));

    driver.Run("tap settings; wait 1");
    ASSERT_TRUE(Menu().ParentalLockIsShowing());
    driver.Run("back; wait 1");
    EXPECT_FALSE(Menu().ParentalLockIsShowing() || App::Quitting());

    App::SetPaused(true);
    App::SetPaused(false);
    driver.Wait(1.0f);
    EXPECT_FALSE(Offers("settings")) << "until the start screen next appears";
    EXPECT_TRUE(Offers("start"));
    driver.Back();
    EXPECT_TRUE(App::Quitting());
}

// The intro hands over to the idle loop as the buttons come, over a fifth of the intro's length.
TEST_F(MenuTest, TheLogoCrossFadesIntoItsIdleLoopOverAFifthOfItsIntro) {
    driver.WaitUntil("the buttons", [this] { return Offers("start"); });
    const StateAnimator& animator = *Menu().logo->animator;
    ASSERT_TRUE(animator.InTransition(0));
    const float intro = animator.Current(0).length;
    EXPECT_EQ(animator.Current(0).name, Name("LightLogo"));
    EXPECT_EQ(animator.Next(0).name, Name("LightIdle"));

    const float start = Time::Now();
    driver.WaitUntil("the idle loop", [&] { return !animator.InTransition(0); });
    EXPECT_NEAR(Time::Now() - start, 0.2f * intro, 1.5f / 60.0f);
    EXPECT_EQ(animator.Current(0).name, Name("LightIdle"));
}

TEST_F(StartScreenTest, ATapOnTheLogoWobblesItWithAChimeAndAPressOffItDoesNot) {
    const MainMenuLogo& logo = *Menu().logo;
    const auto chimes = [&] {
        return std::ranges::any_of(Node::AllInScene<SoundSource>(), [&](const SoundSource* source) {
            return source->IsPlaying() && std::ranges::count(logo.tapSound->Clips, source->clip) > 0;
        });
    };
    driver.Run("tap 0.5,0.75");
    EXPECT_FALSE(logo.tapMotion->IsPlaying("Tapped") || chimes());
    driver.Run("stroke 0.5 logo; wait 0.1");
    EXPECT_FALSE(logo.tapMotion->IsPlaying("Tapped") || chimes()) << "a long press is no tap";
    const Json sign = driver.State()["places"]["logo"];
    driver.Run("tap settings; wait 1");
    driver.Run(fmt::format("tap {},{}", sign[size_t(0)].Float(), sign[size_t(1)].Float()));
    ASSERT_TRUE(Menu().ParentalLockIsShowing());
    EXPECT_FALSE(logo.tapMotion->IsPlaying("Tapped") || chimes()) << "behind the gate";
    driver.Run("back; wait 1");

    driver.Run("tap logo");
    EXPECT_TRUE(logo.tapMotion->IsPlaying("Tapped"));
    EXPECT_TRUE(chimes());
    driver.Wait(1.0f);
    EXPECT_FALSE(logo.tapMotion->IsPlaying("Tapped"));
}

bool Sounding(const SAEffect& effect) {
    return std::ranges::any_of(Node::AllInScene<SoundSource>(), [&](const SoundSource* source) {
        return source->IsPlaying() && std::ranges::count(effect.Clips, source->clip) > 0;
    });
}

// The props that are moving, or sparkling, with their own sound just now.
MenuTest::Names AnsweringProps() {
    MenuTest::Names props;
    for (const TapAnswer* answer : Node::AllInScene<TapAnswer>()) {
        const bool moving = answer->motion ? answer->motion->IsPlaying(answer->clip) : answer->sparkles->IsPlaying();
        if (moving && Sounding(*answer->sound)) props.push_back(answer->GetNode().name);
    }
    return props;
}

TEST_F(StartScreenTest, TheThingsOfTheStreetAnswerAFingerEachAndOnlyTheirOwn) {
    const struct {
        const char* place;
        const char* prop;
    } cases[] = {
        {"0.32,0.82", "cat"},
        {"0.69,0.72", "door"},
        {"0.89,0.64", "pole"},
        {"0.06,0.84", "leaf-plant-left"},
        {"0.88,0.77", "leaf-plant-right"},
        {"0.3,0.47", "awning"},
        {"0.33,0.63", "customer"},
        {"0.25,0.04", "cloud-2"},
        {"0.76,0.08", "cloud-3"},
        {"0.59,0.015", "birds"},
    };
    driver.Run("tap 0.5,0.6");
    EXPECT_EQ(AnsweringProps(), Names{});
    for (const auto& [place, prop] : cases) {
        driver.Run(fmt::format("wait 2; down 0 {}", place));
        EXPECT_EQ(AnsweringProps(), Names{prop}) << place;
        driver.Run("up 0");
    }
    EXPECT_TRUE(Menu().IsInStartScreen());
}

// The lanterns, the trees and the neighbours' shops stand at the ends of a wide street.
TEST(WideStreetTest, TheThingsAtTheEndsOfTheStreetAnswerAFinger) {
    ScratchFolder scratch;
    Driver driver({.dataDir = scratch.Path(), .size = {1280, 720}, .draw = false});
    const std::pair<const char*, const char*> cases[] = {
        {"0.155,0.45", "lantern-left"}, {"0.845,0.45", "lantern-right"},    {"0.31,0.05", "sun"},
        {"0.234,0.3", "bunting-left"},  {"0.977,0.486", "leaf-tree-right"}, {"0.281,0.653", "cupcakes"},
        {"0.695,0.694", "teddy"},       {"0.746,0.264", "house-clock"}};
    driver.Run("wait 3");
    for (const auto& [place, prop] : cases) {
        driver.Run(fmt::format("wait 2; down 0 {}", place));
        EXPECT_EQ(AnsweringProps(), MenuTest::Names{prop}) << place;
        driver.Run("up 0");
    }
    EXPECT_EQ(driver.Errors(), std::vector<std::string>());
}

// In a wide window, the whole table around the book shows. What is printed on the left-hand page sparkles.
TEST(BookTableTest, TheThingsOnTheTableAndTheLeftHandPageAnswerAFingerEachAndOnlyTheirOwn) {
    ScratchFolder scratch;
    Driver driver({.dataDir = scratch.Path(), .size = {1280, 720}, .draw = false});
    using Cases = std::vector<std::pair<const char*, const char*>>;
    const auto expect = [&](const Cases& cases) {
        for (const auto& [place, prop] : cases) {
            driver.Run(fmt::format("wait 2; down 0 {}", place));
            EXPECT_EQ(AnsweringProps(), prop ? MenuTest::Names{prop} : MenuTest::Names{}) << place;
            driver.Run("up 0");
        }
    };
    driver.Run("menu");
    expect({{"0.05,0.24", "plant"},
            {"0.06,0.58", "mirror"},
            {"0.73,0.24", "crayons"},
            {"0.87,0.28", "cocoa"},
            {"0.73,0.61", "scissors"},
            {"0.88,0.76", "comb"},
            {"0.72,0.88", "bow"},
            {"0.62,0.97", "buttons"},
            {"0.17,0.87", "ribbon"},
            {"0.385,0.72", "bookmark"},
            {"0.453,0.854", "doily"},
            {"0.27,0.3", "page-centre"},
            {"0.2,0.6", "page-centre"},
            {"0.4,0.5", nullptr}});
    // The press on the polaroid chose its character. Back from the salon, the chosen one's polaroid lies on the doily,
    // and only the doily's rim answers. A press on the polaroid chooses it again.
    driver.Run("wait 6; leave");
    expect({{"0.387,0.861", "doily"}, {"0.453,0.854", nullptr}});
    EXPECT_EQ(driver.Errors(), std::vector<std::string>());
}

struct FixedSteps : Component {
    void OnFixedStep() override { ++count; }
    int count = 0;
};

TEST_F(StartScreenTest, TheMenuTakesAFixedStepEachSecondAndTheSalonKeepsItsOwn) {
    Node& counter = Node::Create("fixed steps");
    counter.KeepAcrossScenes();
    int& steps = counter.Add<FixedSteps>().count;
    driver.Wait(3.0f);
    EXPECT_EQ(Time::FixedStep(), 1.0f);
    EXPECT_NEAR(steps, 3, 1);

    driver.Run("enter 0");
    steps = 0;
    driver.Wait(1.0f);
    EXPECT_EQ(Time::FixedStep(), Time::kDefaultFixedStep);
    EXPECT_NEAR(steps, 50, 1);
}

// The start screen's camera sways about what it looks at: sideways by its first bob curve and upwards by its second,
// each times 0.02.
TEST_F(StartScreenTest, TheCameraSwaysSidewaysByItsFirstCurveAndUpwardsByItsSecond) {
    CameraMainMenuMovement& movement = *Node::AllInScene<CameraMainMenuMovement>().at(0);
    const Node& pivot = *movement.mainCameraPivot;
    for (const Vec3& sway : {Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f)}) {
        movement.xBobMoveCurve = Curve::Constant(sway.x);
        movement.yBobMoveCurve = Curve::Constant(sway.y);
        driver.Step();
        const Vec3 target = movement.lookAtFromTo.GetPosition(0.0f) + sway * movement.bobAreaMultiplier;
        const Vec3 looking = pivot.Rotation() * kForward;
        EXPECT_GT(Dot(looking, Normalized(target - pivot.Position())), 1.0f - 1e-6f) << sway.x << ", " << sway.y;
    }
}

TEST_F(StartScreenTest, FiveTapsInARowOnTheLogoShowTheSupportMessage) {
    driver.Run("tap logo; tap logo; tap logo; tap logo; wait 5.1; tap logo; tap logo; tap logo; tap logo");
    EXPECT_TRUE(SimplyTouch::Instance()->IsRunning());

    driver.Run("tap logo; wait 2.5");
    EXPECT_TRUE(Menu().messagePopUp->messageText->text.starts_with("Support: \n\r "));
    EXPECT_FALSE(SimplyTouch::Instance()->IsRunning());
    driver.Run("tap 0.5,0.5; wait 1.5");
    EXPECT_TRUE(SimplyTouch::Instance()->IsRunning());
    EXPECT_EQ(driver.Errors(), Names{});
}

// Without a fade time the song is at once as loud as it goes, and asked for more, it stays there.
TEST_F(StartScreenTest, TheSongJumpsWithoutAFadeAndNeverPassesItsMaximum) {
    MainMenuAudioManager& audio = *Menu().audioManager;
    const std::vector<SoundSource*> sources = Node::AllInScene<SoundSource>();
    const auto found = std::ranges::find(sources, audio.startScreenSong, &SoundSource::clip);
    ASSERT_NE(found, sources.end());
    const SoundSource& song = **found;
    audio.StopSong(0.0f);
    EXPECT_EQ(song.volume, 0.0f);
    audio.PlaySong(0.0f, 0.0f);
    EXPECT_EQ(song.volume, 0.9f);
    audio.SetTargetVolume(2.0f);
    driver.Wait(0.5f);
    EXPECT_EQ(song.volume, 0.9f);
    EXPECT_FALSE(audio.GetTrack());
}

// The music switch, turned off and straight back on in the settings while the game was away, leaves the song playing
// on: the stop that its fade-out had pending does not wait for the fade-in to end.
TEST_F(StartScreenTest, TheSongSwitchedOffAndStraightBackOnPlaysOn) {
    const std::vector<SoundSource*> sources = Node::AllInScene<SoundSource>();
    const auto found = std::ranges::find_if(sources, [](const SoundSource* source) {
        return source->clip && source->clip == Menu().audioManager->startScreenSong;
    });
    ASSERT_NE(found, sources.end());
    const SoundSource* song = *found;
    ASSERT_TRUE(song->IsPlaying());
    const auto switchMusic = [](bool on) {
        Settings::SetInt("music_enabled", on ? 1 : 0);
        World::SendPause(true);
        World::SendPause(false);
    };
    switchMusic(false);
    driver.Wait(0.25f);
    EXPECT_NEAR(song->volume, 0.45f, 0.05f);
    switchMusic(true);
    driver.Wait(1.0f);
    EXPECT_TRUE(song->IsPlaying());
    EXPECT_NEAR(song->volume, 0.9f, 0.001f);
}

}  // namespace

// The sign follows its sound's clock. A long frame that the mixer has already caught up with, or a mixer that falls
// behind, never makes it run back or run ahead. Each of the driver's frames brings a buffer, and the sign shows that
// buffer's start; while the mixer is held, it waits at the end of the last one.
TEST(LogoIntroTest, TheSignKeepsToItsSoundThroughALongFrameAndAHeldMixer) {
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr float kBuffer = float(Mixer::kBufferFrames) / Mixer::kSampleRate;
    struct Case {
        float firstFrame;
        int heldFrames;
    };
    for (const Case& test : {Case{0.082f, 0}, Case{0.52f, 0}, Case{kFrame, 20}}) {
        ScratchFolder scratch;
        Driver driver{{.dataDir = scratch.Path(), .draw = false}};
        driver.WaitUntil("the intro", [] {
            const MainMenuManager* menu = MainMenuManager::Instance();
            return menu && menu->logo->buildUpAudioSource->IsPlaying();
        });
        const MainMenuLogo& logo = *MainMenuManager::Instance()->logo;
        // The frame that starts the sound shows the sign at its start.
        ASSERT_EQ(logo.animator->Current(0).name, Name("LightLogo"));
        EXPECT_LT(logo.animator->Current(0).normalizedTime * logo.animator->Current(0).length, 0.02f);

        // The clock of the driver's frames is fixed, so the mixer is given the rest of the long frame at once.
        Mixer::Update(test.firstFrame - kFrame);
        Time::SetScale(std::min(test.firstFrame, 1.0f / 3.0f) / kFrame);
        Mixer::SetPaused(test.heldFrames > 0);
        float last = 0.0f;
        for (int frame = 1; frame <= 60; ++frame) {
            driver.Step();
            Time::SetScale(1.0f);
            if (frame == test.heldFrames) Mixer::SetPaused(false);
            const StateAnimator::StateInfo intro = logo.animator->Current(0);
            ASSERT_EQ(intro.name, Name("LightLogo"));
            const float time = intro.normalizedTime * intro.length;
            const float sound = logo.buildUpAudioSource->Position();
            const auto where = fmt::format("{} s, held {}, frame {}: sign {:.4f}, sound {:.4f}", test.firstFrame,
                                           test.heldFrames, frame, time, sound);
            EXPECT_GE(time, last) << where;
            EXPECT_NEAR(time, frame <= test.heldFrames ? sound : sound - kBuffer, 1e-4f) << where;
            last = time;
        }
    }
}

// The song comes in 2.6 s of sound after the build-up began, and the buttons bob on its beat of 88 a minute.
TEST_F(MenuTest, TheSongComesInOnTheBuildUpAndTheBeatKeepsTimeWithIt) {
    driver.WaitUntil("the intro", [] {
        const MainMenuManager* menu = MainMenuManager::Instance();
        return menu && menu->logo->buildUpAudioSource->IsPlaying();
    });
    const SoundSource& buildUp = *Menu().logo->buildUpAudioSource;
    const MainMenuAudioManager& audio = *Menu().audioManager;
    const std::vector<SoundSource*> sources = Node::AllInScene<SoundSource>();
    const auto found = std::ranges::find(sources, audio.startScreenSong, &SoundSource::clip);
    ASSERT_NE(found, sources.end());
    const SoundSource& song = **found;
    driver.WaitUntil("the song", [&] { return song.Position() > 0.0f; });
    constexpr float kBuffer = float(Mixer::kBufferFrames) / Mixer::kSampleRate;
    EXPECT_NEAR(buildUp.Position() - song.Position(), 2.6f, 1e-3f);
    EXPECT_LE(song.Position(), kBuffer);

    // The beat's phase rises with the song's time and starts again every 60 / 88 s, or twice that for two beats.
    const float start = audio.GetBeat(1.0f);
    const float startOfTwo = audio.GetBeat(2.0f);
    driver.Wait(0.2f);
    EXPECT_NEAR(audio.GetBeat(1.0f), std::fmod(start + 0.2f * 88.0f / 60.0f, 1.0f), 1e-3f);
    EXPECT_NEAR(audio.GetBeat(2.0f), std::fmod(startOfTwo + 0.2f * 88.0f / 120.0f, 1.0f), 1e-3f);
    EXPECT_NEAR(audio.GetBPM(), 88.0f, 0.0f);
}

// The white cover stays over the menu until its fade begins, so that no frame shows the menu before it.
TEST(MenuStartTest, TheCoverHidesTheMenuUntilItsFadeBegins) {
    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false}};
    driver.WaitUntil("the menu", [] { return MainMenuManager::Instance() != nullptr; });
    const MainMenuManager& menu = *MainMenuManager::Instance();
    int frames = 0;
    for (; frames < 10 && !menu.logo->buildUpAudioSource->IsPlaying(); ++frames) {
        EXPECT_EQ(menu.guiManager->overlay->progress(), 1.0f) << frames;
        EXPECT_TRUE(menu.guiManager->overlay->IsFadedIn()) << frames;
        driver.Step();
    }
    EXPECT_GT(frames, 0);
    driver.Step();
    EXPECT_NEAR(menu.guiManager->overlay->progress(), 1.0f - menu.guiManager->overlay->fadeOutSpeed / 60.0f, 1e-5f);
}

// The support message shows the device's id on one line up to 18 characters, and a longer one split in its middle.
TEST_F(StartScreenTest, TheSupportMessageSplitsALongIdInItsMiddle) {
    struct FixedId : Vosk::Server::IVoskServerTokenProvider {
        explicit FixedId(std::string fixed) : id(std::move(fixed)) {}
        std::string GetDeviceID() override { return id; }
        void SetToken(const std::string&) override {}
        std::string GetToken() override { return {}; }
        std::string id;
    };
    using Vosk::Inject::VoskInjector;
    const std::pair<std::string, std::string> cases[] = {{"abcdefghijklmnopqr", "abcdefghijklmnopqr"},
                                                         {"abcdefghijklmnopqrs", "abcdefghi\n\rjklmnopqrs"}};
    for (const auto& [id, shown] : cases) {
        VoskInjector::Unbind<Vosk::Server::IVoskServerTokenProvider>();
        VoskInjector::Bind<Vosk::Server::IVoskServerTokenProvider>(std::make_shared<FixedId>(id),
                                                                   Vosk::Inject::BindContext::DontUnbind);
        driver.Run("wait 5.1; tap logo; tap logo; tap logo; tap logo; tap logo; wait 2.5");
        EXPECT_EQ(Menu().messagePopUp->messageText->text, "Support: \n\r " + shown) << id;
        driver.Run("tap 0.5,0.5; wait 1.5");
    }
}

// A device id that cannot be read shows no message, and leaves the menu taking fingers.
TEST_F(StartScreenTest, ASupportMessageWithoutAnIdLeavesTheMenuWorking) {
    struct NoId : Vosk::Server::IVoskServerTokenProvider {
        std::string GetDeviceID() override { throw std::runtime_error("no id"); }
        void SetToken(const std::string&) override {}
        std::string GetToken() override { return {}; }
    };
    using Vosk::Inject::VoskInjector;
    VoskInjector::Unbind<Vosk::Server::IVoskServerTokenProvider>();
    VoskInjector::Bind<Vosk::Server::IVoskServerTokenProvider>(std::make_shared<NoId>(),
                                                               Vosk::Inject::BindContext::DontUnbind);
    driver.Run("wait 5.1; tap logo; tap logo; tap logo; tap logo; tap logo; wait 2.5");
    EXPECT_FALSE(Menu().messagePopUp->messageText->text.starts_with("Support:"));
    EXPECT_FALSE(driver.Errors().empty()) << "the failure is logged";
    EXPECT_TRUE(SimplyTouch::Instance()->IsRunning());
    driver.Run("tap start; wait 1.5");
    EXPECT_EQ(SharedGameState::currentLocationType, LocationType::CharacterSelect);
}

// The native tiles come 1.5 s after the start screen's buttons, which come as the sign hands over to its idle loop.
TEST_F(MenuTest, TheNativeTilesComeOneAndAHalfSecondsAfterTheButtons) {
    driver.WaitUntil("the intro", [] { return MainMenuManager::Instance() && Menu().logo->animator->Enabled(); });
    const StateAnimator& sign = *Menu().logo->animator;
    driver.WaitUntil("the buttons", [&] { return sign.InTransition(0); });
    const auto* controller = VoskSprout::Controller::Instance();
    ASSERT_NE(controller, nullptr);
    const float shown = Time::Now();
    driver.WaitUntil("the tiles", [&] { return controller->State == VoskSprout::ControllerState::Visible; });
    EXPECT_NEAR(Time::Now() - shown, 1.5f, 1.5f / 60.0f);
}

// Past the keypad, the for-grown-ups button opens its page in the game's language; cancelled, it opens nothing and
// the button comes back.
TEST_F(StartScreenTest, TheGrownUpsPageOpensInTheGamesLanguageAndOnlyPastTheGate) {
    const auto opened = [] { return Node::FindInScene("WebPanel"); };
    const auto type = [this](std::string_view year) {
        for (const char digit : year) {
            driver.Run(fmt::format("tap digit{}", digit));
        }
        driver.Wait(1.0f);
    };
    driver.Run("tap grownups; wait 1; back; wait 1");
    EXPECT_FALSE(opened() || Menu().ParentalLockIsShowing());
    EXPECT_TRUE(Offers("grownups"));

    driver.Run("tap grownups; wait 1");
    type("1985");
    ASSERT_TRUE(opened());
    const Node* address = opened()->Find("address");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->Get<Ui::Label>()->text,
              Menu().guiManager->forGrownupsURL + "?lang=" + Vosk::Locale::GetLocale());
}

// The back key does nothing while the white cover is still over the menu.
TEST(MenuStartTest, TheBackKeyWaitsForTheCoverToLift) {
    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false}};
    driver.WaitUntil("the menu", [] { return MainMenuManager::Instance() != nullptr; });
    driver.Step(2);
    ASSERT_TRUE(MainMenuManager::Instance()->guiManager->overlay->IsFadedIn());
    driver.Back();
    EXPECT_FALSE(App::Quitting());
}

// Without the for-grown-ups switch its button never comes, neither with the start screen nor after a pause.
TEST(MenuStartTest, WithoutItsSwitchTheGrownUpsButtonNeverComes) {
    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false}};
    Settings::SetInt("parents_enabled", 0);
    const auto offers = [&](const char* place) { return driver.State()["places"].Has(place); };
    driver.WaitUntil("the buttons", [&] { return offers("start"); });
    driver.Wait(1.0f);
    EXPECT_FALSE(offers("grownups"));
    App::SetPaused(true);
    App::SetPaused(false);
    driver.Wait(1.0f);
    EXPECT_FALSE(offers("grownups"));
    EXPECT_TRUE(offers("start"));
}

// With the music off the sign's intro still runs on the build-up's clock and hands over 2.5 s into it, and the song
// never starts.
TEST(MenuStartTest, WithTheMusicOffTheIntroStillKeepsToItsSound) {
    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false}};
    Settings::SetInt("music_enabled", 0);
    driver.WaitUntil("the intro", [] {
        const MainMenuManager* menu = MainMenuManager::Instance();
        return menu && menu->logo->buildUpAudioSource->IsPlaying();
    });
    const MainMenuManager& menu = *MainMenuManager::Instance();
    const std::vector<SoundSource*> sources = Node::AllInScene<SoundSource>();
    const auto found = std::ranges::find(sources, menu.audioManager->startScreenSong, &SoundSource::clip);
    ASSERT_NE(found, sources.end());
    const SoundSource& song = **found;
    const SoundSource& buildUp = *menu.logo->buildUpAudioSource;
    bool sang = false;
    driver.WaitUntil("the hand-over", [&] {
        sang = sang || song.IsPlaying();
        return menu.logo->animator->InTransition(0);
    });
    constexpr float kBuffer = float(Mixer::kBufferFrames) / Mixer::kSampleRate;
    // The last buffer's start has passed 2.5 s, and the sound has been mixed a buffer beyond it; a frame brings
    // one or two buffers.
    EXPECT_GE(buildUp.Position(), 2.5f + kBuffer);
    EXPECT_LE(buildUp.Position(), 2.5f + 3.0f * kBuffer);
    driver.Wait(3.0f);
    EXPECT_FALSE(sang || song.IsPlaying());
}
