#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/product/Platform.h"

namespace VoskPlatform {

namespace AndroidBuildProperties {
inline constexpr int COMPILE_SDK_VERSION = 29;
inline constexpr int TARGET_SDK_VERSION = 29;
}  // namespace AndroidBuildProperties

struct VoskKVP {
    std::string Key;
    std::string Value;
};

// How one product is configured for one store.
class ProductInfo : public Component {
public:
    enum class VoskConfigType { String, Boolean, Number };
    struct VoskRemoteConfig {
        std::string Key;
        VoskConfigType Type = VoskConfigType::String;
        std::string DefaultValue;
    };

    // Whether `input` starts with two or more dotted numbers.
    static bool CheckVersion(std::string_view input);

    bool RemoteConfigEnabled() const { return !RemoteConfig.empty(); }
    bool HasScene(std::string_view scene) const;
    std::optional<std::string> GetCustomValue(std::string_view key) const;

    std::string ConfigurationId;
    std::string DisplayName;
    std::string AnalyticsName;
    std::string Identifier;
    std::string Version;
    std::string StoreUrl;
    std::vector<std::string> Scenes;
    std::string AdjustToken;
    std::string DefineSymbols;
    AnalyticsMode MixpanelMode = AnalyticsMode::Unknown;
    bool ParentsEnabled = true;
    std::string ParentsUrl;
    bool PromoEnabled = true;
    PromoAPIMode CrossPromoAPI = PromoAPIMode::Unknown;
    std::vector<VoskKVP> CustomValues;
    std::vector<VoskRemoteConfig> RemoteConfig;
};

class AndroidProductInfo : public ProductInfo {
public:
    enum class VoskSettingType { Toggle, String, ToggleAlert, Unknown };
    // An entry of the settings screen.
    struct VoskSetting {
        std::string Key;
        VoskSettingType Type = VoskSettingType::Toggle;
        std::string DefaultValue;
    };

    static constexpr int TargetSdkVersion = AndroidBuildProperties::TARGET_SDK_VERSION;

    int VersionCode = -1;
    int MinSdkVersion = 0;
    bool UseExpansionFile = false;
    bool ForcePermissions = false;
    std::vector<std::string> ForcedPermissions;
    bool SettingsEnabled = false;
    std::vector<VoskSetting> Settings;
    bool CrashlyticsEnabled = false;
};

class GooglePlayProductInfo : public AndroidProductInfo {};
class iOSProductInfo : public ProductInfo {};
class WindowsProductInfo : public ProductInfo {};

}  // namespace VoskPlatform
