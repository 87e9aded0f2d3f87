#include "drive/driver/SalonView.h"
#include "engine/base/Time.h"
#include "salon/SalonTest.h"
#include "salon/unboxing/UnboxToolGUI.h"

namespace {

constexpr const char* kTap = "tap icon0; wait 0.3";

class ParcelTest : public SalonTest {
protected:
    ParcelTest() { GoToParcel(); }

    void GoToParcel() {
        driver.Run("station Cutting; shelf open; tap box3; wait 3");
        parcel = Stations().station()->WaitingParcel();
    }
    void BurstIntoSlowMotion() {
        driver.Run(fmt::format("{0}; {0}; {0}; wait 0.2", kTap));
        ASSERT_LT(Time::Scale(), 0.9f);
    }
    void ExpectUnpacked() {
        EXPECT_EQ(GameView::StationName(), "Braiding");
        EXPECT_EQ(SalonView::Icons(Salon()).size(), 3u);
        EXPECT_EQ(Tools().selectedToolType(), ToolType::Braider);
        EXPECT_FALSE(parcel);
        EXPECT_EQ(Time::Scale(), 1.0f);
    }

    Ref<UnboxToolGUI> parcel;
};

TEST_F(ParcelTest, ThreeTapsUnpackTheToolsForGood) {
    EXPECT_EQ(SalonView::Icons(Salon()), std::vector<ToolGUI*>{parcel});
    BurstIntoSlowMotion();
    driver.Wait(4.0f);
    ExpectUnpacked();

    driver.Run("leave; seat 0");
    GoToParcel();
    ExpectUnpacked();
}

TEST_F(ParcelTest, TapsBeforeLeavingAndTapsThatSlideOffDoNotCount) {
    driver.Run(fmt::format("{0}; {0}", kTap));
    GoToParcel();
    driver.Run(fmt::format("{0}; down 0 icon0; move 0 0.5,0.3; up 0; {0}", kTap));
    EXPECT_FALSE(parcel->isUnboxing());
    driver.Run(kTap);
    EXPECT_TRUE(parcel->isUnboxing());
}

TEST_F(ParcelTest, LeavingTheSalonDuringTheBurstEndsTheSlowMotion) {
    BurstIntoSlowMotion();
    driver.Run("back; wait 0.1");
    EXPECT_TRUE(Salon().changingScene());
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(ParcelTest, ADotTappedDuringTheBurstLosesNoTool) {
    BurstIntoSlowMotion();
    driver.Run("tap dot3; wait 4");
    EXPECT_EQ(Time::Scale(), 1.0f);
    driver.Run("station Braiding; wait 2");
    ExpectUnpacked();
}

}  // namespace
