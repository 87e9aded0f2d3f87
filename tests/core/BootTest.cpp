/*
 * Checks what is decided while the app starts: which intro movie fits, how the loading scene
 * passes on to its target, and which settings a device gets. Filters compare the device with
 * limits, and LockFilterManager turns their hits into final values, among them the render texture
 * preset. Other tests feed small JSON texts to the readers and look at what becomes of absent,
 * unknown or wrong entries. The loading tests register their scenes first, because LoadScene
 * passes through the Loader scene before it reaches the Salon.
 */
#include <set>
#include <tuple>

#include "core/boot/IntroManager.h"
#include "core/boot/LoadingManager.h"
#include "core/device/DeviceLock.h"
#include "core/device/LockFilterManager.h"
#include "engine/base/Json.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "scenes/boot/BootScenes.h"
#include "services/product/ProductInfo.h"
#include "support/EngineTest.h"

namespace {

struct BootTest : EngineTest {
    // Builds a filter around the memory of the device that runs the test, so the outcome is the
    // same on every machine. A limit one megabyte above the device's memory hits; a limit equal to
    // it does not.
    static std::shared_ptr<DeviceLockFilter> Filter(bool hits) {
        auto filter = std::make_shared<DeviceLockFilter>();
        filter->excludeDevicesOverRAM = App::Device().memoryMb + (hits ? 1 : 0);
        return filter;
    }
};

// Both sides must reach a movie's size. One pixel less in either direction falls to the next
// smaller movie, and a tall screen does not make up for a narrow one: 599 by 2000 gets the
// smallest named here.
TEST_F(BootTest, TheMovieFitsBothSidesOfTheScreen) {
    EXPECT_STREQ(IntroManager::MovieFor({1080, 1920}), "SV7_intro_1920.mp4");
    EXPECT_STREQ(IntroManager::MovieFor({1080, 1919}), "SV7_intro_1518.mp4");
    EXPECT_STREQ(IntroManager::MovieFor({1079, 1920}), "SV7_intro_1518.mp4");
    EXPECT_STREQ(IntroManager::MovieFor({799, 1920}), "SV7_intro_1138.mp4");
    EXPECT_STREQ(IntroManager::MovieFor({599, 2000}), "SV7_intro_570.mp4");
}

TEST_F(BootTest, TheLoaderTakesTurnsWithItsGraphicsAndSkipsThemForAQuickLoad) {
    Scenes::Register({int(SceneType::Loader), "Loader", BuildLoaderScene});
    // An empty scene is enough as a target, since the test only asks which scene is active.
    Scenes::Register({int(SceneType::Salon), "Salon", [] {}});

    std::vector<std::string> shown;
    // Four visits to three graphics: the first three must all differ and the fourth must be the
    // first again. The turn therefore has to outlive the Loader scene, which is built anew on each
    // visit.
    for (int visit = 0; visit < 4; ++visit) {
        LoadingManager::LoadScene(SceneType::Salon, true);
        // One step brings up the Loader scene, and its chosen graphic can be read before the
        // target takes over.
        Step();
        const std::vector<LoaderGraphic*> active = Node::AllInScene<LoaderGraphic>();
        ASSERT_EQ(active.size(), 1u);
        shown.push_back(active.front()->GetNode().name);
        // The target is reached within 0.2 s, so a quick load is not held up for the sake of its
        // graphic.
        Play(0.2f);
        EXPECT_EQ(Scenes::Active().name, "Salon");
    }
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 3u);
    EXPECT_EQ(shown[3], shown[0]);
}

TEST_F(BootTest, AGraphicThatHasAppearedStaysItsTime) {
    Scenes::Register({int(SceneType::Loader), "Loader", BuildLoaderScene});
    Scenes::Register({int(SceneType::Salon), "Salon", [] {}});
    LoadingManager::LoadScene(SceneType::Salon, true);
    Step();
    // This can be set only after the step that builds the Loader. Without a delay the graphic
    // starts to appear at once, which commits the loader to showing it for its time.
    Node::AllInScene<LoadingManager>().at(0)->loadIconDelay = 0.0f;

    // At 0.45 s the Loader is still active although the target is empty and quick to load, and the
    // graphics are caught partway through their scaling. By 1.25 s the Salon has taken over.
    Play(0.45f);
    ASSERT_EQ(Scenes::Active().name, "Loader");
    EXPECT_NEAR(Node::FindInScene("graphics")->LocalScale().x, 0.85f, 0.01f);
    Play(0.8f);
    EXPECT_EQ(Scenes::Active().name, "Salon");
    EXPECT_TRUE(log.errors.empty() && log.warnings.empty());
}

TEST_F(BootTest, GraphicsChipsMatchByNameAndModel) {
    // The name is compared without regard to case and the model number must lie from 200 to 299.
    // Mali-T220 has a fitting number but the wrong name. A missing number, or one too large for an
    // integer, is no match and must not throw.
    const std::pair<const char*, bool> cases[] = {
        {"Adreno (TM) 205", true}, {"ADRENO 299", true}, {"Adreno (TM) 306", false},
        {"Mali-T220", false},      {"Adreno", false},    {"Adreno 99999999999999999999", false},
    };
    for (const auto& [name, matches] : cases) {
        EXPECT_EQ(DeviceLockFilterAndroidGraphicsDevice().Matches(name), matches) << name;
    }
}

TEST_F(BootTest, AGraphicsEntryKeepsTheDefaultsThatItLeavesOut) {
    const std::tuple<const char*, const char*, int, int> cases[] = {
        {R"({})", "adreno", 200, 299},
        {R"({"name": "tegra"})", "tegra", 200, 299},
        {R"({"from": 250})", "adreno", 250, 299},
        {R"({"name": "mali", "from": 0, "to": 9})", "mali", 0, 9},
    };
    for (const auto& [entry, name, from, to] : cases) {
        // A new manager for each case keeps values read from one entry out of the next.
        LockFilterManager filters;
        // The doubled braces are literal ones for fmt, and {0} puts the same entry in two places,
        // so one case tests both the plain filter and the one nested under the frame rate.
        ReadDeviceFilters(filters, Json::Parse(fmt::format(R"({{"antialiasing": 4, "antialiasingLowEnd": 0,
            "adreno2XX": {0}, "halfFrameRate": {{"graphics": {0}}}}})",
                                                           entry)));
        // Keys default one by one: an entry with just "from": 250 keeps the name adreno and the
        // upper end 299.
        for (const auto& filter : {filters.adreno2XXFilter, filters.frameRateFilter->graphicsDeviceFilter}) {
            ASSERT_TRUE(filter) << entry;
            EXPECT_EQ(filter->graphicsDeviceNameToMatch, name) << entry;
            EXPECT_EQ(filter->deviceVersionRangeMin, from) << entry;
            EXPECT_EQ(filter->deviceVersionRangeMax, to) << entry;
        }
        // A filter whose key is absent stays null and is not built from defaults.
        EXPECT_FALSE(filters.tegraFilter) << entry;
    }
}

TEST_F(BootTest, AProductRecordDefaultsWhatItLeavesOutAndKeepsSettingsOfNoKnownTypeAsUnknown) {
    using enum VoskPlatform::AndroidProductInfo::VoskSettingType;
    VoskPlatform::GooglePlayProductInfo product;
    // The settings run through the ways a type can be given. A known name is taken as it is, an
    // unknown name or a number becomes Unknown, and a missing type means Toggle. None of them
    // makes the read fail.
    ReadProduct(product, Json::Parse(R"({
        "ConfigurationId": "c", "DisplayName": "D", "Identifier": "zov.i", "Version": "1.0", "MinSdkVersion": 21,
        "ParentsUrl": "p", "SettingsEnabled": true, "Settings": [
            {"Key": "music_enabled", "Type": "Toggle", "DefaultValue": "True "},
            {"Key": "quiet", "Type": "ToggleAlert"},
            {"Key": "name", "Type": "String", "DefaultValue": "x"},
            {"Key": "odd", "Type": "Unknown", "DefaultValue": "true"},
            {"Key": "odder", "Type": "Slider", "DefaultValue": "true"},
            {"Key": "numbered", "Type": 0},
            {"Key": "plain"}
        ]})"));
    EXPECT_TRUE(product.ParentsEnabled);
    EXPECT_TRUE(product.PromoEnabled);
    EXPECT_EQ(product.VersionCode, -1);

    using Setting = std::tuple<std::string, VoskPlatform::AndroidProductInfo::VoskSettingType, std::string>;
    // Flattened into tuples, the settings are compared in one go: key, type, value and order.
    // "True " keeps its trailing space, so default values are stored untrimmed, and a missing one
    // is empty.
    std::vector<Setting> settings;
    for (const auto& setting : product.Settings) {
        settings.emplace_back(setting.Key, setting.Type, setting.DefaultValue);
    }
    EXPECT_EQ(settings, (std::vector<Setting>{{"music_enabled", Toggle, "True "},
                                              {"quiet", ToggleAlert, ""},
                                              {"name", String, "x"},
                                              {"odd", Unknown, "true"},
                                              {"odder", Unknown, "true"},
                                              {"numbered", Unknown, ""},
                                              {"plain", Toggle, ""}}));

    // What a record says outright stands.
    ReadProduct(product, Json::Parse(R"({
        "ConfigurationId": "c", "DisplayName": "D", "Identifier": "zov.i", "Version": "1.0", "MinSdkVersion": 21,
        "ParentsUrl": "p", "SettingsEnabled": true, "ParentsEnabled": false, "PromoEnabled": false, "VersionCode": 7})"));
    EXPECT_FALSE(product.ParentsEnabled);
    EXPECT_FALSE(product.PromoEnabled);
    EXPECT_EQ(product.VersionCode, 7);
}

TEST_F(BootTest, EachFilterChoosesItsOwnSetting) {
    auto& device = Node::Create("device").Add<LockFilterManager>();
    // The hair filter hits and the antialiasing filter does not, so the first changes its setting
    // while antialiasing keeps the configured 4.
    device.lowEndHairFilter = Filter(true);
    device.antialiasingFilter = Filter(false);
    device.antialiasing = 4;
    // Low and medium both hit here, and the medium preset must win.
    device.renderTextureFactory.renderTextureLowFilter = Filter(true);
    device.renderTextureFactory.renderTextureMediumFilter = Filter(true);
    device.InitDeviceFilter();

    EXPECT_EQ(device.finalAlphaCutOffInCharacterSelect, 0.118f);
    EXPECT_EQ(device.finalAntialiasing, 4);
    EXPECT_FALSE(device.loadLevelSynchronously);
    EXPECT_EQ(device.renderTextureFactory.renderTextureDeviceSpec,
              RenderTextureFactory::RenderTextureDeviceSpec::Medium);
}

TEST_F(BootTest, EachPresetSamplesAsItsContentSays) {
    RenderTextureFactory factory;
    // The presets stand in the order High, Medium, Low. "point" asks for nearest sampling, while
    // "bilinear" and a missing mode both give smooth sampling.
    ReadRenderTextures(factory, Json::Parse(R"({"magnifier": [
        {"width": 64, "height": 32, "filterMode": "point"},
        {"width": 16, "height": 16, "filterMode": "bilinear"},
        {"width": 8, "height": 8}
    ]})"));
    using enum RenderTextureFactory::RenderTextureDeviceSpec;
    const std::pair<RenderTextureFactory::RenderTextureDeviceSpec, bool> cases[] = {
        {High, true}, {Medium, false}, {Low, false}};
    for (const auto& [spec, nearest] : cases) {
        // The preset is looked up on each request, so changing the level between calls is enough
        // to get another texture from the same factory.
        factory.renderTextureDeviceSpec = spec;
        EXPECT_EQ(factory.GetMagnifierRenderTexture()->GetSampling().nearest, nearest) << int(spec);
    }

    // A missing mode has a default, but an unknown one is an error in the content and must throw.
    EXPECT_THROW(ReadRenderTextures(
                     factory, Json::Parse(R"({"pageNumber": [{"width": 8, "height": 8, "filterMode": "blocky"}]})")),
                 JsonError);
}

TEST_F(BootTest, APresetThatGivesNoSizeIs512Square) {
    RenderTextureFactory factory;
    // Width and height default separately: {"width": 64} gives 64 by 512, and an empty entry gives
    // 512 on both sides.
    ReadRenderTextures(factory, Json::Parse(R"({"characterSelect": [{"width": 64}, {"height": 32}, {}]})"));
    using enum RenderTextureFactory::RenderTextureDeviceSpec;
    const std::tuple<RenderTextureFactory::RenderTextureDeviceSpec, int, int> cases[] = {
        {High, 64, 512}, {Medium, 512, 32}, {Low, 512, 512}};
    for (const auto& [spec, width, height] : cases) {
        factory.renderTextureDeviceSpec = spec;
        const auto texture = factory.GetCharacterSelectRenderTexture();
        EXPECT_EQ(texture->Format().width, width) << int(spec);
        EXPECT_EQ(texture->Format().height, height) << int(spec);
    }
}

TEST_F(BootTest, TheFirstHitTakesTheBasesPlace) {
    Node& shelf = Node::Create("shelf");
    Build([&] {
        auto& choice = shelf.Add<DeviceLockFilterSwitchObjects>();
        choice.baseTransform = &shelf.AddChild("base");
        // With the base at index 0, the lights stand at 1, 2 and 3. The second light is the first
        // to hit, so the base must end at index 2; the third hits as well and must be passed over.
        for (const bool hits : {false, true, true}) {
            choice.lockFilters.push_back({&shelf.AddChild("light"), Filter(hits)});
        }
    });
    EXPECT_EQ(shelf.Find("base"), shelf.Children()[2]);
    // Once the choice is made, the lights are inactive whether they hit or not, and the base alone
    // stays active.
    for (const Node* node : shelf.Children()) {
        EXPECT_EQ(node->ActiveSelf(), node->name == "base");
    }
}

}  // namespace
