#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "services/product/Platform.h"

namespace VoskPlatform::MixpanelConstants {

// The projects' tokens, from the stored settings. This platform's client needs neither.
std::string TokenDebug();
std::string TokenRelease();

inline constexpr const char* EventAppStarted = "App Started";
inline constexpr const char* EventAppClosed = "App Closed";
inline constexpr const char* EventForParentsClicksHomeScreenIcon = "For Parents - Clicks Home Screen Icon";
inline constexpr const char* EventSettingsClicksHomeScreenIcon = "Settings - Clicks Home Screen Icon";
inline constexpr const char* EventXPromoClicksHomeScreenIcon = "X-Promo - Clicks Home Screen Icon";
inline constexpr const char* EventXPromoImpressionIconOnHomeScreen = "X-Promo - Impression Icon on Home Screen";

}  // namespace VoskPlatform::MixpanelConstants

namespace VoskSprout {

class Service;

// Hands every event to the native analytics client, unless the product has analytics off.
class Analytics : public Component {
public:
    static VoskPlatform::AnalyticsMode Options();
    static std::optional<std::string> MixpanelToken();

    // `eventInfo` is an object, or null.
    void TrackEvent(const std::string& eventName, const Json& eventInfo = {});
    // This platform's client times nothing, so this only configures it.
    void TimeEvent(const std::string& eventName);
    static void TrackAdjustEvent(const std::string& token);
    [[nodiscard]] bool IsAppInstalled(const std::string& bundleID) const;

    void ConfigureMixpanel();
    // What the client adds to every event.
    const Json& MixpanelProperties();

    Service* service = nullptr;

private:
    // False when nothing is to be sent.
    bool Prepare();
    Task<> ConfigureRoutine();

    bool _initialized = false;
    bool _nativeInitialized = false;
    Json _properties;
};

}  // namespace VoskSprout
