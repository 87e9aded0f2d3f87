#include "services/product/PlatformSettings.h"

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

namespace VoskPlatform {
namespace {

ProductInfo* FindProduct(Platform platform, std::string ProductInfo::*field, std::string_view value) {
    const std::vector<ProductInfo*> products = PlatformUtil::GetAllSettings<ProductInfo>(platform);
    const auto found = std::ranges::find(products, value, field);
    return found == products.end() ? nullptr : *found;
}

}  // namespace

PlatformSettingsMultiplexer* PlatformSettingsMultiplexer::Instance() {
    if (_instance || App::Quitting()) return _instance;
    if (const auto recipe = Resources<Template<PlatformSettingsMultiplexer>>::Load(kResource)) {
        _instance = &recipe->Instantiate();
        _instance->GetNode().KeepAcrossScenes();
    }
    return _instance;
}

std::vector<Platform> PlatformUtil::AllPlatforms() {
    std::vector<Platform> all;
    for (int value = 0; value < kPlatformCount; ++value) {
        all.push_back(IntToPlatform(value));
    }
    return all;
}

ProductInfo* PlatformUtil::GetActiveProductInfo(std::string_view bundleId) {
    return GetActiveProductInfoAndPlatform(bundleId, ActivePlatform);
}

ProductInfo* PlatformUtil::GetActiveProductInfoAndPlatform(std::string_view bundleId, Platform platform) {
    return FindProduct(platform, &ProductInfo::Identifier, bundleId);
}

ProductInfo* PlatformUtil::GetSettingsForBundleId(std::string_view bundleId) {
    return GetActiveProductInfo(bundleId);
}

ProductInfo* PlatformUtil::GetSettingsForConfigurationIdOrBundleId(std::string_view configurationId,
                                                                   std::string_view bundleId) {
    ProductInfo* configured = FindProduct(ActivePlatform, &ProductInfo::ConfigurationId, configurationId);
    return configured ? configured : GetSettingsForBundleId(bundleId);
}

}  // namespace VoskPlatform
