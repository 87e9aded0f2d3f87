/*
 * Turns the JSON in "product/product" into the objects that tell the game about itself, and
 * registers a recipe for each under a resource name. One recipe builds a node tree with the Google
 * Play settings, the other a small GameInfo with version and store address. Both read the same
 * file, so the version has one source.
 */
#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "scenes/boot/BootScenes.h"
#include "services/product/GameInfo.h"
#include "services/product/PlatformSettings.h"

using namespace VoskPlatform;

namespace {

// Any other type, a number among them, is Unknown, which the settings screen passes over.
AndroidProductInfo::VoskSettingType ReadSettingType(const Json& json) {
    using enum AndroidProductInfo::VoskSettingType;
    // A null type takes the default of a fresh VoskSetting. Only a type that is given but not
    // recognised ends as Unknown.
    if (json.IsNull()) return AndroidProductInfo::VoskSetting().Type;
    constexpr std::pair<std::string_view, AndroidProductInfo::VoskSettingType> kKnown[] = {
        {"Toggle", Toggle}, {"String", String}, {"ToggleAlert", ToggleAlert}};
    for (const auto& [name, type] : kKnown) {
        // The kind of value is tested before its text is read, so a number drops through the loop.
        // The match is exact: "toggle" is not "Toggle".
        if (json.IsString() && json.String() == name) return type;
    }
    return Unknown;
}

// A setting without a default is off.
AndroidProductInfo::VoskSetting ReadSetting(const Json& json) {
    // The values go in by position, so they must keep the order key, type, default.
    return {json["Key"].String(), ReadSettingType(json["Type"]), json["DefaultValue"].String("")};
}

PlatformSettingsMultiplexer& BuildMultiplexer(Node& node) {
    auto& prefab = node.AddChild("GooglePlay").Add<PlatformSettingsPrefab>();
    prefab.platform = Platform::GooglePlay;
    ReadProduct(prefab.GetNode().Add<GooglePlayProductInfo>(), Json::Load("product/product"));
    auto& multiplexer = node.Add<PlatformSettingsMultiplexer>();
    // The multiplexer is given the address of the prefab, which therefore has to stay alive with
    // it. Both hang on the same node, the prefab one level lower.
    multiplexer.SetPrefab(prefab.platform, &prefab);
    return multiplexer;
}

// The game has one version on every platform.
std::shared_ptr<GameInfo> ReadGameInfo() {
    const Json product = Json::Load("product/product");
    const auto info = std::make_shared<GameInfo>();
    info->platformVersions.push_back({Platform::Unknown, product["Version"].String(), product["StoreUrl"].String("")});
    return info;
}

}  // namespace

// Single fields are overwritten but scenes and settings are appended, so a product should be
// filled only once; a second call would list each scene twice.
void ReadProduct(AndroidProductInfo& product, const Json& json) {
    product.ConfigurationId = json["ConfigurationId"].String();
    product.DisplayName = json["DisplayName"].String();
    product.AnalyticsName = json["AnalyticsName"].String("");
    product.Identifier = json["Identifier"].String();
    product.Version = json["Version"].String();
    // The fallback is the value the product already has, so a file without a version code leaves
    // the class's own default. ParentsEnabled and PromoEnabled work the same way.
    product.VersionCode = json["VersionCode"].Int(product.VersionCode);
    product.MinSdkVersion = json["MinSdkVersion"].Int();
    product.StoreUrl = json["StoreUrl"].String("");
    product.MixpanelMode = json["MixpanelMode"].OneOf<AnalyticsMode>(
        {{"Debug", AnalyticsMode::Debug}, {"Release", AnalyticsMode::Release}}, AnalyticsMode::Unknown);
    product.ParentsEnabled = json["ParentsEnabled"].Bool(product.ParentsEnabled);
    product.ParentsUrl = json["ParentsUrl"].String();
    product.PromoEnabled = json["PromoEnabled"].Bool(product.PromoEnabled);
    product.CrossPromoAPI = json["CrossPromoAPI"].OneOf<PromoAPIMode>(
        {{"Local", PromoAPIMode::Local}, {"Debug", PromoAPIMode::Debug}, {"Release", PromoAPIMode::Release}},
        PromoAPIMode::Unknown);
    product.SettingsEnabled = json["SettingsEnabled"].Bool();
    for (const Json& scene : json["Scenes"].Items()) {
        product.Scenes.push_back(scene.String());
    }
    for (const Json& setting : json["Settings"].Items()) {
        product.Settings.push_back(ReadSetting(setting));
    }
}

void RegisterProduct() {
    using Recipe = Template<PlatformSettingsMultiplexer>;
    static constexpr const char* kName = PlatformSettingsMultiplexer::kResource;
    Resources<Recipe>::Register(kName, [] { return std::make_shared<Recipe>(kName, BuildMultiplexer); });
    Resources<GameInfo>::Register(GameInfo::kResource, ReadGameInfo);
}
