/*
 * Runs the SDK, its promo service and its tracking with both of their outer sides under control.
 * Calls to the platform end in RecordingLayer, which notes them and gives prepared answers, and
 * web requests go to the local server. What the platform would tell the game is sent by
 * NativeLayer::Send to a node by its name. The tests set answers and the product record first,
 * then start the SDK through Facade or Controller, and at the end compare the calls and requests
 * that were noted.
 */
#include "engine/base/Guarded.h"
#include "engine/base/Settings.h"
#include "engine/sound/Mixer.h"
#include "scenes/boot/BootScenes.h"
#include "services/OnlineTest.h"
#include "services/analytics/PerformanceTrackingController.h"
#include "services/analytics/Tracking.h"
#include "services/photos/ImagePicker.h"
#include "services/product/GameInfo.h"
#include "services/product/PlatformSettings.h"
#include "services/product/ServiceSettings.h"
#include "services/promo/Service.h"
#include "services/sdk/Controller.h"
#include "services/sdk/Facade.h"
#include "services/sdk/Native.h"

namespace {

namespace Facade = VoskSprout::Facade;
using VoskPlatform::AndroidProductInfo;
using VoskSprout::Controller;
using VoskSprout::ServiceState;

// Keeps every call's arguments under its method's name.
struct RecordingLayer : NativeLayer {
    // Notes the call before it can fail, so a call that throws is counted too, on which the tests
    // of failing reports rely. The noted copy is also taken before the first argument is
    // overwritten, so it holds what the caller passed.
    Json Call(std::string_view /*target*/, std::string_view method, Arguments& arguments) override {
        calls[std::string(method)].push_back(arguments);
        order.emplace_back(method);
        if (method == failing) throw std::runtime_error("The layer broke");
        // The arguments work both ways: the bytes of the picked image go back to the caller in the
        // first one.
        if (method == "CollectImageData") arguments[0] = "abc";
        return answers[method];
    }

    Json answers;
    std::string failing;
    std::map<std::string, std::vector<Arguments>> calls;
    std::vector<std::string> order;
};

struct SdkTest : OnlineTest {
    SdkTest() {
        RegisterProduct();
        // The layer must report the identifier of the registered product, or the SDK finds no
        // record and stays off.
        layer.answers.Set("getAppBundleId", product().Identifier);
        Settings::SetString(ServiceSettings::kPromoServer, server.Address());
        server.Serve("/api/appList", {{200, R"([{"bundle_id":"zov.farm","name":"Farm","installed":true}])"}});
        server.Serve(
            "/api/titleTile",
            {{200, R"({"image_url":"%streamingAssetsPath%/a.png","page_url":"https://a.test","promo_id":7})"}});
    }

    // Gives the shared record itself and not a copy, so what a test changes here is what the SDK
    // reads afterwards.
    static AndroidProductInfo& product() { return *VoskPlatform::PlatformUtil::GetSettings<AndroidProductInfo>(); }
    static VoskSprout::Native& native() { return *Controller::Instance()->native; }
    // Instance() also brings the controller up when there is none yet: the test of bad answers
    // begins with a call to this.
    static VoskSprout::Service& service() { return *Controller::Instance()->service; }

    std::vector<Json> Events(const std::string& name) {
        std::vector<Json> found;
        // The first argument is the event's name and the second its properties as JSON text.
        // Without any such call the result is empty, and at(0) in a test then throws and fails it.
        for (const auto& arguments : layer.calls["trackEventWithProperties"]) {
            if (arguments[0].String() == name) found.push_back(Json::Parse(arguments[1].String()));
        }
        return found;
    }

    RecordingLayer layer;
};

TEST_F(SdkTest, TheAppListAndThenTheTileAreFetchedAndKeptForTwoMinutes) {
    Facade::OnApplicationStart();
    Facade::ShowGUI(true, false);
    Until([] { return native().isPromoTileVisible; });
    EXPECT_EQ(Events("App Started"), std::vector{Json::Object({{"count", 1}})});

    // The app list has to be asked for first, because its answer travels in the "apps" field of
    // the request for the tile.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, R"({"platform":"GooglePlay","vosksprout_sdk_version":"2.2.5"})");
    const Json body = Json::Parse(requests[1].body);
    EXPECT_EQ(body.Size(), 25u);
    EXPECT_EQ(Json::Parse(body["apps"].String())[0]["bundle_id"].String(), "zov.farm");
    EXPECT_EQ(body["platform_features"]["location _service"].String(), "false");
    // The mark %streamingAssetsPath% in the address must have been replaced by the content folder
    // before the native side gets it.
    EXPECT_EQ(layer.calls["TogglePromo"].back()[1].String(), Folders::Current().content / "a.png");
    EXPECT_EQ(Events("X-Promo - Impression Icon on Home Screen").at(0)["promo_id"].String(), "7");
    Step(2);
    EXPECT_EQ(Json::Parse(layer.calls["registerSuperProperties"].back()[0].String())["Installed Apps"],
              Json::Array({"Farm"}));
    EXPECT_TRUE(Facade::IsAppInstalled("zov.farm"));

    Facade::HideGUI(true);
    Facade::ShowGUI(true, true);
    // With true as its second argument, ShowGUI shows the parents' tile in place of the promo
    // tile, although the promo data is still there.
    EXPECT_TRUE(native().isSettingsTileVisible && native().isParentsTileVisible && !native().isPromoTileVisible);
    // The age of the data is set by moving its time stamp back. At 100 s it is still used, and
    // with 21 more, at 121 s, it has passed the two minutes and a new load starts.
    service().Timestamp -= 100.0f;
    Facade::ShowGUI(true, false);
    EXPECT_TRUE(native().isPromoTileVisible);
    service().Timestamp -= 21.0f;
    Facade::ShowGUI(true, false);
    EXPECT_EQ(service().State, ServiceState::Loading);
}

TEST_F(SdkTest, EveryBadAnswerEndsTheLoadWithOneError) {
    // The tile's cases come first, while the app list still has its good answer from the fixture.
    // Once that answer is bad, the load ends before the tile is asked for. The answer "null" is
    // valid JSON and must still be refused.
    const std::tuple<std::string, LoopbackServer::Answer, std::string> cases[] = {
        {"/api/titleTile", {500, "{}"}, "Could not download promo data.\n-> Response Header: {\n\t"},
        {"/api/titleTile", {200, "junk"}, "Could not parse promo data: "},
        {"/api/titleTile", {200, "null"}, "Could not parse promo data: "},
        {"/api/titleTile", {200, R"({"image_url":"a"})"}, "Could not parse promo data: "},
        {"/api/appList", {200, "null"}, "Could not parse config data: "},
        {"/api/appList", {200, "[null]"}, "Could not parse config data: "},
        {"/api/appList", {200, "[]", Manner::CutOff}, "Could not download config data."},
        {"/api/appList", {200, "[]", Manner::Held}, "Could not download config data."},
    };
    int errors = 0;
    service().OnError.Add([&] { ++errors; });
    for (const auto& [path, answer, text] : cases) {
        server.Serve(path, {answer});
        if (answer.manner == Manner::Held) service().timeoutSeconds = 0.2f;
        service().Clear();
        service().Load();
        // This becomes true after an error as well, so the wait ends in each case.
        Until([] { return service().IsLoaded(); });
        EXPECT_TRUE(service().Error.starts_with(text)) << service().Error;
        EXPECT_FALSE(service().PromoData);
        // Reads the count and sets it back to 0 for the next case in one go.
        EXPECT_EQ(std::exchange(errors, 0), 1);
    }
}

TEST_F(SdkTest, WithoutAProductRecordEverythingIsOff) {
    layer.answers.Set("getAppBundleId", "zov.other");
    Facade::ShowGUI(true, false);
    Facade::ShowSettings();
    Facade::TrackEvent("Hello", true);
    // Leaves a few frames in which a request or a call that should not happen would show up.
    Step(3);
    EXPECT_EQ(service().State, ServiceState::Error);
    EXPECT_TRUE(server.Requests().empty());
    for (const char* method : {"ShowSettings", "ToggleSettings", "ToggleGrownups", "trackEvent", "setDistinctID"}) {
        EXPECT_TRUE(layer.calls[method].empty()) << method;
    }
}

TEST_F(SdkTest, ACrashDetailBringsTheSdkUpAndSendsNothing) {
    // The helpers native() and service() would create the controller, so neither may be used
    // before this line.
    ASSERT_EQ(Node::FindInScene(Controller::kNodeName), nullptr);
    Facade::SendDetailsToCrashLytics("Error: the frame broke");
    EXPECT_NE(Node::FindInScene(Controller::kNodeName), nullptr);
    EXPECT_TRUE(layer.calls.empty());
}

TEST_F(SdkTest, TheSettingsScreenIsToldOfTheProductsEntries) {
    using enum AndroidProductInfo::VoskSettingType;
    product().PromoEnabled = false;
    product().MixpanelMode = VoskPlatform::AnalyticsMode::Debug;
    product().ParentsUrl = "https://a.test/for-parents/snipvale";
    // The later entry for a replaces the earlier one but keeps its first place, and "True " is
    // read as true despite its capital and its blank. The entry c of unknown type is left out, and
    // so is cross_promotion_enabled while promo is off. The parents' address is passed on as its
    // last part alone, "snipvale".
    product().Settings = {
        {"a", String, "x"}, {"b", String, "y"}, {"cross_promotion_enabled"}, {"c", Unknown}, {"a", Toggle, "True "}};
    Facade::OnApplicationStart();
    Facade::ShowSettings();
    EXPECT_EQ(layer.calls["ShowSettings"].at(0),
              (NativeLayer::Arguments{
                  R"([{"Name":"a","Type":1,"DefaultValue":true},{"Name":"b","Type":2,"DefaultValue":"y"}])", "2.2.5",
                  "", "Debug", "21/29", "snipvale"}));
}

// The settings tile turns the native tiles off before its tap is told of, the for-parents tile after.
TEST_F(SdkTest, ATileTapTurnsTheNativeTilesOffAndIsToldOfInItsOwnOrder) {
    Facade::OnApplicationStart();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"OnSettingsTap", "ToggleGuiEnabled", "trackEvent"},
        {"OnParentsTap", "trackEvent", "ToggleGuiEnabled"},
    };
    for (const auto& [tap, first, second] : cases) {
        layer.order.clear();
        NativeLayer::Send(Controller::kNodeName, tap);
        Step();
        // A tap may lead to other calls as well. They are dropped, so that only the order of these
        // two is compared.
        std::erase_if(layer.order,
                      [](const std::string& method) { return method != "ToggleGuiEnabled" && method != "trackEvent"; });
        ASSERT_GE(layer.order.size(), 2u) << tap;
        EXPECT_EQ(layer.order[0], first) << tap;
        EXPECT_EQ(layer.order[1], second) << tap;
    }
}

TEST_F(SdkTest, OldSystemsGetTheOldWebViewMadeOnce) {
    // Up to system version 18 a view is constructed and then told to display. The constructor's
    // answer is kept, so two calls give one "<init>" and two "display".
    layer.answers.Set("getOSVersion", 18).Set(NativeLayer::kConstructor, "view");
    Facade::OpenWebView("a");
    Facade::OpenWebView("b");
    // From 19 on the layer opens the view itself and is given the names of the messages to send
    // when it appears and disappears.
    layer.answers.Set("getOSVersion", 19);
    Facade::OpenWebView("c");
    EXPECT_EQ(layer.calls["<init>"].size(), 1u);
    EXPECT_EQ(layer.calls["display"].size(), 2u);
    EXPECT_EQ(layer.calls["OpenWebView"].at(0),
              (NativeLayer::Arguments{"c", "InvokeOnPromoWebViewWillAppear", "InvokeOnPromoWebViewDidDisappear", true,
                                      false, true}));
}

TEST_F(SdkTest, ACrashIsReportedAtTheNextStartAndReportingNeverFeedsItself) {
    // This is what a crash in an earlier run leaves behind. TimeInApp finds it and sends it.
    Settings::SetString("App Crashed", "earlier");
    Tracking::General::TimeInApp();
    EXPECT_EQ(Events("[Snipvale] App Crashed").at(0)["Reason"].String(), "earlier");

    Log::Warning("a warning");
    Log::Error("an error");
    Step(2);
    // The first report is the error's, so the warning before it was not reported. An error in the
    // log is not kept as a crash either, unlike the exception below.
    EXPECT_EQ(Events("[Snipvale] Diagnostic").at(0)["Title"].String(), "Console Error Log");
    EXPECT_FALSE(Settings::Has("App Crashed"));
    Guarded("Here", [] { throw std::runtime_error("a crash"); });
    Step(2);
    EXPECT_EQ(Events("[Snipvale] Diagnostic").at(1)["Title"].String(), "Console Exception Log");
    const std::string stack = Events("[Snipvale] Diagnostic").at(1)["Stack Trace"].String();
    EXPECT_TRUE(stack.starts_with("LogUncaught")) << stack;
    // What is kept for the next start is the place, the message and the same stack that was
    // reported.
    EXPECT_EQ(Settings::GetString("App Crashed"), "Here: a crash \n " + stack);

    layer.failing = "trackEventWithProperties";
    Log::Error("one more");
    Step(10);
    // The failed report counts as the third, since calls are noted before they throw. Were the
    // failure itself reported, ten frames would have brought more.
    EXPECT_EQ(Events("[Snipvale] Diagnostic").size(), 3u);

    layer.failing.clear();
    // The nullopt adds nothing, and the rest is read in twos: A with "1", then A with "2", which
    // does not replace the first, and B, which has no value and is dropped.
    Tracking::LogEvent("X", Tracking::Pairs{std::nullopt, "A", "1", "A", "2", "B"});
    EXPECT_EQ(Events("[Snipvale] X").at(0).Dump(), R"({"A":"1"})");
}

// The line that says a report failed reads as a crash: were it reported in turn, it would be kept in place of the
// crash that was kept before it, and the next start would tell of the wrong one.
TEST_F(SdkTest, AReportThatFailsOnceLeavesTheKeptCrashAsItWas) {
    Tracking::General::TimeInApp();
    Guarded("Here", [] { throw std::runtime_error("a crash"); });
    Step(2);
    const std::string crash = Settings::GetString("App Crashed");
    ASSERT_TRUE(crash.starts_with("Here: a crash"));

    layer.failing = "trackEventWithProperties";
    Log::Error("an error");
    Step(1);
    // The layer breaks for a single frame and works again after it. So the line about the failed
    // report could get through from here on if it were taken for something to report.
    layer.failing.clear();
    Step(3);
    EXPECT_EQ(Settings::GetString("App Crashed"), crash);
    // These are the crash and the error whose report failed. A third would be the report of that
    // failure.
    EXPECT_EQ(Events("[Snipvale] Diagnostic").size(), 2u);
}

// A web view shut before the sound has faded out for it: the sound comes back from silence in even steps. Both fades
// at once would pull the volume down and up by turns.
TEST_F(SdkTest, ASecondSoundFadeTakesOverFromTheFirst) {
    Facade::OnApplicationStart();
    NativeLayer::Send(Controller::kNodeName, "InvokeOnWebViewWillAppear");
    // Long enough for the fade to be under way but not for it to reach silence, so the second
    // message arrives in the middle of it.
    Play(0.3f);
    EXPECT_LT(Mixer::MasterVolume(), 0.9f);
    NativeLayer::Send(Controller::kNodeName, "InvokeOnWebViewDidDisappear");
    Step(2);
    float last = Mixer::MasterVolume();
    EXPECT_LE(last, 0.05f);
    // At 60 frames a second these are 1.5 s. The volume may stand still from one frame to the next
    // but not fall, and it must end at exactly 1.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        EXPECT_GE(Mixer::MasterVolume(), last) << frame;
        last = Mixer::MasterVolume();
    }
    EXPECT_EQ(last, 1.0f);
}

TEST_F(SdkTest, APauseReportsTheFrameRate) {
    Node::Create("meter").Add<PerformanceTrackingController>();
    PerformanceTrackingController::StartFPSLog();
    // These 1.2 s are too short for a median, so the first pause reports 0. One more second of
    // play makes the second report 60.
    Play(1.2f);
    App::SetPaused(true);
    Play(1.0f);
    App::SetPaused(true);
    EXPECT_EQ(Events("[Snipvale] Performance-FPS-Median").at(0)["Session Median FPS"].Int(), 0);
    EXPECT_EQ(Events("[Snipvale] Performance-FPS-Median").at(1)["Session Median FPS"].Int(), 60);
    EXPECT_TRUE(Events("[Snipvale] Performance-FPS-Lowest").empty());
}

TEST_F(SdkTest, APickedPhotoArrivesOnlyInABufferThatHoldsIt) {
    struct Handler : Vosk::Camera::ImagePicker::ImagePickingHandler {
        // Offers its three bytes whatever size is asked for, so the picker itself must notice when
        // an image is larger.
        std::span<char> GetBufferForImage(int) override { return buffer; }
        void OnImageLoaded(int width, int height) override { heard += fmt::format("{}x{} {};", width, height, buffer); }
        void OnImageLoadCancelled() override { heard += "cancelled;"; }
        std::string buffer = "...", heard;
    } handler;
    layer.answers.Set("LoadImageFromAlbum", true).Set("CollectImageData", true);
    ASSERT_TRUE(SelectImage(handler));
    // The first image has three bytes and just fits. The second needs four, and the third message
    // is no JSON; both must end as cancelled, without a write to the buffer.
    for (const char* info : {R"({"width":2,"height":1,"size":3})", R"({"size":4})", "junk"}) {
        NativeLayer::Send("VoskCameraImagePickerReceiver", "PickedPhoto", info);
    }
    Step(2);
    EXPECT_EQ(handler.heard, "2x1 abc;cancelled;cancelled;");
}

TEST_F(SdkTest, AFormIsPostedEscaped) {
    Await(
        Http::Send(VoskSprout::Service::CreateRequest(server.Address() + "/api/appList", {{"a b", "1&2"}, {"c", ""}})));
    // A blank becomes %20 and an & inside a value %26, so a bare & occurs only between two fields.
    EXPECT_EQ(server.Requests().at(0).body, "a%20b=1%262&c=");
    // A file address is read with GET even though fields are given.
    EXPECT_EQ(VoskSprout::Service::CreateRequest("file:///a", {{"a", "1"}}).method, "GET");
}

TEST(ProductTest, VersionsAreCheckedAndComparedByNumber) {
    // A version needs at least two numbers, and a number may be 0 but not start with one. A suffix
    // such as -beta is allowed.
    for (const auto& [text, valid] : {std::pair{"1.2", true},
                                      {"1.2.3-beta", true},
                                      {"0.1", true},
                                      {"01.2", false},
                                      {"7", false},
                                      {"1.", false},
                                      {".1", false}}) {
        EXPECT_EQ(VoskPlatform::ProductInfo::CheckVersion(text), valid) << text;
    }
    using VoskPlatform::Platform;
    const GameInfo info{{{Platform::GooglePlay, "2.10.0"}, {Platform::Unknown, "1.0"}}};
    // Compared as text, "2.10.0" would come before "2.9.5". As numbers 10 is greater than 9, hence
    // 1.
    EXPECT_EQ(info.CompareVersion("2.9.5"), 1);
    EXPECT_EQ(info.CompareVersion(" "), -1);
    // Kindle has no entry, so the one for Unknown is used. Its "1.0" equals "1.0.0", as a missing
    // number counts as 0.
    EXPECT_EQ(info.CompareVersion("1.0.0", Platform::Kindle), 0);
    // Without an entry for the platform or for Unknown there is nothing to fall back on, and the
    // call throws.
    EXPECT_THROW((void)GameInfo().GetPlatformInfo(), std::runtime_error);
}

}  // namespace
