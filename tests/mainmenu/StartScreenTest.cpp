#include <fmt/core.h>

#include "core/sound/SoundDefinitions.h"
#include "core/touch/SimplyTouch.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/SoundSource.h"
#include "engine/ui/Label.h"
#include "mainmenu/MenuTest.h"
#include "mainmenu/start/MainMenuLogo.h"
#include "render/popup/MessagePopUp.h"
#include "render/widgets/TapAnswer.h"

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
    EXPECT_TRUE(Offers("settings"));
    driver.Back();
    EXPECT_TRUE(App::Quitting());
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

TEST_F(StartScreenTest, TheCatTheDoorThePoleAndThePlantsAnswerAFingerEachAndOnlyTheirOwn) {
    const struct {
        const char* place;
        const char* prop;
    } cases[] = {{"0.32,0.82", "cat"},
                 {"0.69,0.72", "door"},
                 {"0.89,0.64", "pole"},
                 {"0.06,0.84", "leaf-plant-left"},
                 {"0.88,0.77", "leaf-plant-right"}};
    const auto answering = [] {
        std::vector<std::string> props;
        for (const TapAnswer* answer : Node::AllInScene<TapAnswer>()) {
            if (answer->motion->IsPlaying(answer->clip) && Sounding(*answer->sound))
                props.push_back(answer->GetNode().name);
        }
        return props;
    };
    driver.Run("tap 0.5,0.6");
    EXPECT_EQ(answering(), Names{});
    for (const auto& [place, prop] : cases) {
        driver.Run(fmt::format("wait 2; down 0 {}", place));
        EXPECT_EQ(answering(), Names{prop}) << place;
        driver.Run("up 0");
    }
    EXPECT_TRUE(Menu().IsInStartScreen());
}

// In a wide window, the whole table around the book shows.
TEST(BookTableTest, TheThingsOnTheTableAnswerAFingerEachAndOnlyTheirOwn) {
    ScratchFolder scratch;
    Driver driver({.dataDir = scratch.Path(), .size = {1280, 720}, .draw = false});
    const std::pair<const char*, const char*> cases[] = {
        {"0.05,0.24", "plant"},    {"0.06,0.58", "mirror"}, {"0.73,0.24", "crayons"}, {"0.87,0.28", "cocoa"},
        {"0.73,0.61", "scissors"}, {"0.88,0.76", "comb"},   {"0.72,0.88", "bow"},     {"0.62,0.97", "buttons"},
        {"0.17,0.87", "ribbon"},   {"0.4,0.5", nullptr},  // the open book
    };
    driver.Run("menu");
    for (const auto& [place, prop] : cases) {
        driver.Run(fmt::format("wait 2; down 0 {}", place));
        std::vector<std::string> props;
        for (const TapAnswer* answer : Node::AllInScene<TapAnswer>()) {
            if (answer->motion->IsPlaying(answer->clip) && Sounding(*answer->sound))
                props.push_back(answer->GetNode().name);
        }
        EXPECT_EQ(props, prop ? std::vector<std::string>{prop} : std::vector<std::string>{}) << place;
        driver.Run("up 0");
    }
    EXPECT_EQ(driver.Errors(), std::vector<std::string>());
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

}  // namespace
