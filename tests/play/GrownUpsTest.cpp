/*
 * Drives the game without drawing, through scripted taps, to check the gates that keep children
 * out of the settings. Each fixture test starts from a launch on a fresh scratch folder, waits for
 * the start screen, and then reads the driver's state: the gate now showing and the places on
 * offer. The last test builds its own driver, because it needs a Hebrew locale from launch.
 */
#include "core/device/VoskSetting.h"
#include "drive/driver/Driver.h"
#include "engine/base/Settings.h"
#include "engine/scene/Node.h"
#include "services/gates/ParentalLock.h"
#include "support/EngineTest.h"

namespace {

using namespace Vosk::Settings;

struct GrownUpsTest : testing::Test {
    GrownUpsTest() {
        driver.WaitUntil("the start screen", [this] { return driver.State()["places"].Has("settings"); });
        driver.Wait(3.0f);
    }

    std::string Gate() const { return driver.State()["gate"].String(); }
    [[nodiscard]] bool Offers(const char* place) const { return driver.State()["places"].Has(place); }
    static bool SettingsAreOpen() { return Node::FindInScene("SettingsScreen") != nullptr; }
    // Taps the digits one by one and then gives the keypad a second to answer, so callers can
    // check the outcome at once.
    void Type(std::string_view year) {
        for (const char digit : year) {
            driver.Run(fmt::format("tap digit{}", digit));
        }
        driver.Wait(1.0f);
    }

    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false}};
};

TEST_F(GrownUpsTest, TheKeypadLeadsToTheSettingsWhereMusicIsTurnedOffForGood) {
    driver.Run("tap settings; wait 1");
    Type("2026");
    // A refused year leaves the keypad up, so the next year is typed without tapping settings
    // again.
    EXPECT_EQ(Gate(), "keypad");
    EXPECT_FALSE(SettingsAreOpen());
    Type("1985");
    ASSERT_TRUE(SettingsAreOpen());

    driver.Run("tap music_enabled; tap close; wait 1");
    EXPECT_FALSE(SettingsAreOpen());
    ::Settings::Open(scratch.Path() / "settings.json");
    // The store was opened again from the file just before this, so the check covers what was
    // saved.
    EXPECT_FALSE(VoskSettingExtensions::IsEnabled(VoskSetting::Music));
    EXPECT_EQ(driver.Errors(), std::vector<std::string>());
}

// The switches may have changed behind the settings screen; the settings button comes back with the start screen.
TEST_F(GrownUpsTest, BackFromTheSettingsTheirButtonReturnsWithTheStartScreen) {
    driver.Run("tap settings; wait 1");
    Type("1985");
    ASSERT_TRUE(SettingsAreOpen());
    driver.Run("tap close; wait 1");
    EXPECT_FALSE(Offers("settings"));
    EXPECT_TRUE(Offers("start") && Offers("grownups"));

    driver.Run("menu; back; wait 2");
    EXPECT_TRUE(Offers("settings") && Offers("grownups"));
    EXPECT_EQ(driver.Errors(), std::vector<std::string>());
}

TEST_F(GrownUpsTest, TheBackKeyClosesEitherGateAndDoesNotQuit) {
    for (const std::string entry : {"settings", "grownups", "settingsTile"}) {
        driver.Run("tap " + entry + "; wait 1");
        EXPECT_NE(Gate(), "") << entry;
        driver.Run("back; wait 1.5");
        EXPECT_EQ(Gate(), "") << entry;
        ASSERT_FALSE(App::Quitting()) << entry;
    }
    // With no gate left to close, the same key now quits.
    driver.Back();
    EXPECT_TRUE(App::Quitting());
}

// The swipe gate's label draws from left to right, so a right-to-left message reaches it in display order: the asked
// way, the row's last stretch, comes first, with its letters reversed.
TEST(SwipeGateTexts, ARightToLeftMessageComesInDisplayOrder) {
    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .locale = "he_IL", .draw = false}};
    driver.WaitUntil("the start screen", [&] { return driver.State()["places"].Has("settingsTile"); });
    driver.Run("wait 3; tap settingsTile; wait 1");
    const std::vector<ParentalLock*> gates = Node::AllInScene<ParentalLock>();
    ASSERT_EQ(gates.size(), 1u);
    // Indexed by the gate's direction as an integer, so the order here must match the enum's
    // values. The direction is read from the gate and not assumed.
    const char* const shownWays[] = {"הנימי", "הלאמש", "הלעמל", "הטמל"};  // right, left, up, down
    const std::string& message = gates[0]->Message();
    EXPECT_TRUE(message.starts_with(std::string("#05c805ff") + shownWays[int(gates[0]->Direction())])) << message;
}

}  // namespace
