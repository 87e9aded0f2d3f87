#include "core/sound/SoundDefinitions.h"
#include "core/touch/SimplyTouch.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/SoundSource.h"
#include "engine/ui/Label.h"
#include "mainmenu/MenuTest.h"
#include "mainmenu/start/MainMenuLogo.h"
#include "render/popup/MessagePopUp.h"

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
