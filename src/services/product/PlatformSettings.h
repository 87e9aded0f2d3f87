#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "services/product/ProductInfo.h"

namespace VoskPlatform {

// Marks the node that carries one platform's settings.
class PlatformSettingsPrefab : public Component {
public:
    Platform platform = Platform::Unknown;
};

// Holds every platform's settings. It is made from the template resource of its own name.
class PlatformSettingsMultiplexer : public Component {
public:
    static constexpr const char* kResource = "PlatformSettingsMultiplexer";

    // Null when the resource is missing.
    static PlatformSettingsMultiplexer* Instance();

    [[nodiscard]] PlatformSettingsPrefab* GetPrefab(Platform platform = Platform::GooglePlay) const {
        return _prefabs.at(size_t(platform));
    }
    void SetPrefab(Platform platform, PlatformSettingsPrefab* prefab) { _prefabs.at(size_t(platform)) = prefab; }

    template <class T>
    [[nodiscard]] T* GetPrefabComponent(Platform platform = Platform::GooglePlay) const {
        const PlatformSettingsPrefab* prefab = GetPrefab(platform);
        return prefab ? prefab->GetNode().Get<T>() : nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetPrefabComponents(Platform platform = Platform::GooglePlay) const {
        const PlatformSettingsPrefab* prefab = GetPrefab(platform);
        return prefab ? prefab->GetNode().AllInChildren<T>() : std::vector<T*>();
    }

private:
    static inline Ref<PlatformSettingsMultiplexer> _instance;
    std::array<PlatformSettingsPrefab*, kPlatformCount> _prefabs{};
};

// Every look-up gives null, or nothing, when there is no such record.
namespace PlatformUtil {

inline constexpr Platform ActivePlatform = Platform::GooglePlay;

std::vector<Platform> AllPlatforms();
constexpr Platform IntToPlatform(int value) {
    return Platform(value);
}
constexpr int PlatformToInt(Platform platform) {
    return int(platform);
}

template <class T>
T* GetSettings(Platform platform = ActivePlatform) {
    const auto* multiplexer = PlatformSettingsMultiplexer::Instance();
    return multiplexer ? multiplexer->GetPrefabComponent<T>(platform) : nullptr;
}

template <class T>
std::vector<T*> GetAllSettings(Platform platform = ActivePlatform) {
    const auto* multiplexer = PlatformSettingsMultiplexer::Instance();
    return multiplexer ? multiplexer->GetPrefabComponents<T>(platform) : std::vector<T*>();
}

ProductInfo* GetActiveProductInfo(std::string_view bundleId);
ProductInfo* GetActiveProductInfoAndPlatform(std::string_view bundleId, Platform platform);
ProductInfo* GetSettingsForBundleId(std::string_view bundleId);
ProductInfo* GetSettingsForConfigurationIdOrBundleId(std::string_view configurationId, std::string_view bundleId);

}  // namespace PlatformUtil
}  // namespace VoskPlatform
