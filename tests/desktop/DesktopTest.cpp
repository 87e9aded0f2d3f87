/*
 * Runs the whole desktop program without drawing, through a driver that taps, waits and reads the
 * screen's state, and checks what the device layer does. Each test has a scratch folder for its
 * data, where it finds the settings, the events file and the pictures. Input goes in as commands
 * or finger moves, and results are read from the driver's state, the events file, the settings and
 * the mixer. Several tests first bring up the tiles over an empty scene, so that no game scene
 * gets in the way.
 */
#include <sstream>

#include "desktop/device/Address.h"
#include "desktop/device/EventLog.h"
#include "drive/driver/Driver.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "engine/base/Time.h"
#include "engine/gfx/Image.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/Mixer.h"
#include "scenes/boot/BootScenes.h"
#include "services/gates/ParentalLock.h"
#include "services/photos/ImageSaver.h"
#include "services/product/ProductInfo.h"
#include "services/product/ServiceSettings.h"
#include "services/sdk/Facade.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

namespace Facade = VoskSprout::Facade;
namespace fs = std::filesystem;

struct DesktopTest : testing::Test {
    // The tiles over an empty scene.
    void ShowTiles() {
        driver.Step();
        Scenes::Register({99, "Empty", [] {}});
        Scenes::Load(99);
        Facade::ShowGUI(true, false);
        driver.Wait(0.5f);
    }

    // Swipes through the gate with two fingers at once, in whatever direction it asks for. A gate
    // must already have been opened, otherwise at(0) throws.
    void PassGate() {
        // Screen heights count downwards, so up is negative.
        const std::map<SwipeDirection, Vec2> ways{{SwipeDirection::Right, {1, 0}},
                                                  {SwipeDirection::Left, {-1, 0}},
                                                  {SwipeDirection::Up, {0, -1}},
                                                  {SwipeDirection::Down, {0, 1}}};
        driver.Wait(0.2f);
        const Vec2 way = ways.at(Node::AllInScene<ParentalLock>().at(0)->Direction());
        const Vec2 starts[] = {{0.45f, 0.45f}, {0.55f, 0.55f}};
        driver.Down(0, starts[0]);
        driver.Down(1, starts[1]);
        // Six steps of 0.05 carry each finger 0.3 of the screen. The first, swiped right, goes
        // from 0.45 to 0.75.
        for (int step = 1; step <= 6; ++step) {
            driver.Move(0, starts[0] + way * 0.05f * float(step));
            driver.Move(1, starts[1] + way * 0.05f * float(step));
        }
        driver.Run("up 0; up 1; wait 1");
    }

    bool Shows(const char* place) { return driver.State()["places"].Has(place); }

    // Collects the properties of all events of one name, oldest first. The file holds one JSON
    // object a line and is read anew on each call. Without a file there are no events.
    static std::vector<Json> Events(const std::string& name) {
        std::vector<Json> found;
        std::istringstream lines(Files::Read(EventLog::File()).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            const Json event = Json::Parse(line);
            if (event["event"].String() == name) found.push_back(event["properties"]);
        }
        return found;
    }

    // Declared before the driver, so the folder is there when the driver starts and is removed
    // only after the driver has gone.
    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false}};
};

TEST_F(DesktopTest, TheTitleCardHoldsTheGameUntilItIsTappedAndTheSoundComesBack) {
    driver.Wait(1.0f);
    EXPECT_TRUE(Facade::isVideoVisible());
    EXPECT_EQ(Scenes::Active().name, "IntroVideo");
    EXPECT_GT(Mixer::MasterVolume(), 0.9f) << "the jingle must be heard";

    driver.Run("tap 0.5,0.5; wait 0.6");
    EXPECT_FALSE(Facade::isVideoVisible());
    EXPECT_NE(Scenes::Active().name, "IntroVideo");
    // The sound comes back gradually, so the test waits before it asks for exactly the full
    // volume.
    driver.Wait(1.5f);
    EXPECT_EQ(Mixer::MasterVolume(), 1.0f);
}

TEST_F(DesktopTest, TheDeviceNamesTheProductAsItsRecordDoes) {
    driver.Step();
    VoskPlatform::GooglePlayProductInfo product;
    // Read here from the product file itself, so the device's facts are compared with their origin
    // and not with themselves.
    ReadProduct(product, Json::Load("product/product"));
    const Json& facts = Facade::DeviceInfo();
    EXPECT_EQ(facts["BundleId"].String(), product.Identifier);
    EXPECT_EQ(facts["BundleVersion"].String(), product.Version);
    EXPECT_EQ(facts["BundleVersionCode"].String(), std::to_string(product.VersionCode));
}

TEST_F(DesktopTest, ASalonVisitLeavesItsEventsAndMakesNoConnection) {
    // Waits for the launch counter to be stored, which shows that the start has gone through.
    driver.WaitUntil("the start", [] { return Settings::Has("numberOfLaunches"); });
    EXPECT_EQ(Http::Pending(), 0);
    driver.Run("seat 0; station MakeUp; stroke 0.3 lips chin");

    // The start is logged under two names, once plain and once with the product's prefix.
    EXPECT_EQ(Events("App Started").at(0)["count"].Int(), 1);
    EXPECT_EQ(Events("[Snipvale] App Started").size(), 1u);
    // Looks at the last entry, as entering the salon may have logged others before it.
    EXPECT_EQ(Events("[Snipvale] Station Entry").back()["Station Name"].String(), "Face, MakeUp");
    EXPECT_TRUE(Events("[Snipvale] Station Exit").at(0)["Duration"].IsString());
    EXPECT_EQ(Events("[Snipvale] Tool Use").at(0)["Station Name"].String(), "Face, MakeUp");
    EXPECT_TRUE(driver.Errors().empty());
}

TEST_F(DesktopTest, TheSettingsLieBehindTheGateAndTakeEffectOnClosing) {
    ShowTiles();
    // The tap in the middle of the screen does not pass the gate, so no settings may show. The
    // first impression is therefore logged as not unlocked, and the second, after the swipe, as
    // unlocked.
    driver.Run("tap settingsTile; wait 0.2; tap 0.5,0.5; wait 1");
    EXPECT_FALSE(Shows("music_enabled"));
    driver.Run("tap settingsTile");
    PassGate();
    EXPECT_EQ(Events("Lock Screen - Impression").at(0).Dump(), R"({"unlocks":"no","context":"settings"})");
    EXPECT_EQ(Events("Lock Screen - Impression").at(1)["unlocks"].String(), "yes");

    // The snapshots switch is tapped twice and must end up where it began, switched on.
    driver.Run("tap music_enabled; tap parents_enabled; tap save_snapshots_enabled; tap save_snapshots_enabled");
    driver.Back();
    // The back press has been used up by closing the settings, and input is free for the game
    // again.
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_FALSE(Input::Captured());
    EXPECT_TRUE(Shows("settingsTile") && !Shows("parentsTile") && !Shows("close"));
    // Opened again from the file, so the switches must have been written to disk. The defaults
    // asked for below are the opposite of the expected values, so a missing key would fail too.
    Settings::Open(scratch.Path() / "settings.json");
    EXPECT_EQ(Settings::GetInt("music_enabled", 1), 0);
    EXPECT_EQ(Settings::GetInt("save_snapshots_enabled", 0), 1);
}

TEST_F(DesktopTest, ThePromotionsTileOpensItsPageInSilence) {
    LoopbackServer server;
    // Points the promotions at the local server and has to come before the tiles are shown, which
    // is when they are fetched.
    Settings::SetString(ServiceSettings::kPromoServer, server.Address());
    server.Serve("/api/appList", {{200, "[]"}});
    server.Serve(
        "/api/titleTile",
        {{200, Json::Object({{"image_url", server.Address() + "/tile"}, {"page_url", "https://a.test"}}).Dump()}});
    server.Serve("/tile", {{200, Image(8, 8, kWhite).EncodePng()}});
    ShowTiles();
    // The replies come over a real connection and in their own time, so the test steps until the
    // tile is there instead of waiting a fixed while.
    StepUntil([this] { driver.Step(); }, [this] { return Shows("promoTile"); });

    driver.Run("wait 0.5; tap promoTile; wait 1.5");
    EXPECT_EQ(Events("X-Promo - Clicks Home Screen Icon").size(), 1u);
    EXPECT_EQ(Mixer::MasterVolume(), 0.0f);
    // Asked for while the promotion's page is still open. One tap on close must then be enough to
    // leave no page behind and bring the sound back.
    Facade::OpenParentalLockedWebView(Facade::ProductInfo()->ParentsUrl);
    driver.Wait(0.5f);
    EXPECT_TRUE(Facade::IsModalOpen());
    driver.Run("tap close; wait 1.5");
    EXPECT_FALSE(Facade::IsModalOpen() || Input::Captured());
    EXPECT_EQ(Mixer::MasterVolume(), 1.0f);
}

TEST_F(DesktopTest, OnlyTheWebAndTheGamesOwnFilesAreOpened) {
    ShowTiles();
    const std::string content = Folders::Current().content;
    // A file among the game's own content is accepted, even with a query behind its name.
    EXPECT_TRUE(Address::OwnFile("file://" + content + "/pages/for-parents.json?lang=de-DE"));
    // Nothing opens for an empty address, a file elsewhere on the disk, a path that climbs out of
    // the content folder, or a scheme such as javascript or ftp. An opened page would have
    // captured the input.
    for (const std::string& address : std::vector<std::string>{"", "file:///etc/passwd", content + "/../build.ninja",
                                                               "../build.ninja", "javascript:a()", "ftp://a.test"}) {
        Facade::OpenWebView(address);
        EXPECT_FALSE(Input::Captured()) << address;
    }
}

TEST_F(DesktopTest, TheEventsFileKeepsItsNewestLines) {
    ShowTiles();
    for (int i = 0; i < 1000; ++i) {
        // Each event carries a text of 1000 characters, so together they come to more than a
        // megabyte. The oldest lines have to give way: the last event must still be there, and
        // more than 200 with it.
        Facade::TrackEvent("Filler", Json::Object({{"i", i}, {"text", std::string(1000, 'x')}}), true);
    }
    EXPECT_LE(fs::file_size(EventLog::File()), EventLog::kLargestSize);
    EXPECT_GT(Events("[In App]-Filler").size(), 200u);
    EXPECT_EQ(Events("[In App]-Filler").back()["i"].Int(), 999);
}

TEST_F(DesktopTest, TheAlbumKeepsEveryPictureAndAdmitsAFailure) {
    using Vosk::Camera::ImageSaver::SavePngToAlbum;
    driver.Step();
    const std::string png = Image(4, 4).EncodePng();
    // The same picture saved twice under one album name must give two files, the second not
    // replacing the first.
    EXPECT_TRUE(SavePngToAlbum(png, "Vosk Snipvale") && SavePngToAlbum(png, "Vosk Snipvale"));
    const std::vector<fs::path> files(fs::directory_iterator(scratch.Path() / "pictures/Vosk Snipvale"), {});
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(Files::Read(files[0]), png);

    // Puts a plain file where the album's folder would have to be, so the folder cannot be made.
    // Write returns something false when it succeeds.
    ASSERT_FALSE(Files::Write(scratch.Path() / "pictures/Blocked", ""));
    EXPECT_FALSE(SavePngToAlbum(png, "Blocked"));
    // The failure is logged once, and the two good saves above have logged nothing.
    EXPECT_EQ(driver.Errors().size(), 1u);
}

}  // namespace
