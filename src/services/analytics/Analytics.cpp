/*
 * Passes events to the native client once the active product's analytics mode is known. The first
 * event or timing call starts a routine that configures the client, waits for the service to load
 * if need be, and configures it again with the list of installed apps. The device's description is
 * gathered once and kept for both passes.
 */
#include "services/analytics/Analytics.h"

#include "engine/app/Screen.h"
#include "engine/base/Settings.h"
#include "engine/task/Wait.h"
#include "services/product/PlatformSettings.h"
#include "services/product/ServiceSettings.h"
#include "services/product/Version.h"
#include "services/promo/Service.h"
#include "services/sdk/Native.h"

using VoskPlatform::AnalyticsMode;

std::string VoskPlatform::MixpanelConstants::TokenDebug() {
    return Settings::GetString(ServiceSettings::kAnalyticsTokenDebug);
}

std::string VoskPlatform::MixpanelConstants::TokenRelease() {
    return Settings::GetString(ServiceSettings::kAnalyticsToken);
}

namespace VoskSprout {
namespace {

// The result is kept by MixpanelProperties, so values that can change, such as the orientation or
// the connection type, stay as they were at the first call.
Json DescribeAppAndDevice() {
    Json properties = Json::Object({
        {"App Name", Native::AnalyticsName()},
        {"App Id", Native::BundleId()},
        {"Url Scheme", Native::UrlScheme()},
        {"Internet Connection Type", Native::InternetConnectionType()},
        {"Language Code", Native::Language()},
        {"Locale", Native::Locale()},
        {"Platform", ToString(Native::Platform)},
        {"Device Country Code", Native::Region()},
    });
    for (const auto& [feature, present] : Native::PlatformFeatures().Members()) {
        properties.Set(feature, present);
    }
    properties.Set("Screen Density", Screen::Dpi());
    properties.Set("Screen Orientation", Native::ScreenOrientation());
    properties.Set("Screen Height px", Screen::Height());
    properties.Set("Screen Width px", Screen::Width());
    properties.Set("Timezone", Native::TimeZone());
    properties.Set("Bundle Version", Native::BundleVersion());
    properties.Set("Bundle Version Code", Native::BundleVersionCode());
    properties.Set("X-Promo SDK Version", Version::Current);
    return properties;
}

bool IsInstalledAmong(const std::vector<App>& apps, const std::string& bundleID) {
    return std::ranges::any_of(Native::CheckAppsAvailability(apps),
                               [&](const App& app) { return app.Installed && app.BundleId == bundleID; });
}

}  // namespace

AnalyticsMode Analytics::Options() {
    // A bundle without product information counts as Unknown, which turns event tracking off.
    const auto* product = VoskPlatform::PlatformUtil::GetActiveProductInfo(Native::BundleId());
    return product ? product->MixpanelMode : AnalyticsMode::Unknown;
}

std::optional<std::string> Analytics::MixpanelToken() {
    switch (Options()) {
        case AnalyticsMode::Debug: return VoskPlatform::MixpanelConstants::TokenDebug();
        case AnalyticsMode::Release: return VoskPlatform::MixpanelConstants::TokenRelease();
        case AnalyticsMode::Unknown: break;
    }
    return {};
}

void Analytics::TrackEvent(const std::string& eventName, const Json& eventInfo) {
    if (Prepare()) Native::MixpanelEvent(eventName, eventInfo);
}

void Analytics::TimeEvent(const std::string& /*eventName*/) {
    Prepare();
}

// Goes straight to the native client, whatever the analytics mode, and without configuring
// anything.
void Analytics::TrackAdjustEvent(const std::string& token) {
    Native::AdjustEvent(token);
}

bool Analytics::IsAppInstalled(const std::string& bundleID) const {
    // Once the service is complete, only apps in its configuration can be found. Before that, the
    // native check gets a single entry made from the bundle ID, which also serves as the URL
    // scheme, and an exception from it counts as not installed.
    if (service->State == ServiceState::Complete) return IsInstalledAmong(service->ConfigData->Apps, bundleID);
    try {
        return IsInstalledAmong({{.BundleId = bundleID, .Name = "", .UrlScheme = bundleID, .CompanyName = ""}},
                                bundleID);
    } catch (const std::exception&) {
        return false;
    }
}

void Analytics::ConfigureMixpanel() {
    if (Options() == AnalyticsMode::Unknown) return;
    // The exchange returns the old flag, so the ID is set on the first configuration only, while
    // the properties are sent on each one.
    if (!std::exchange(_nativeInitialized, true)) Native::SetMixpanelId(Native::VendorId());
    Native::SetMixpanelProperties(MixpanelProperties());
}

const Json& Analytics::MixpanelProperties() {
    if (_properties.IsNull()) _properties = DescribeAppAndDevice();
    // Until the service is complete there is no app list to check, so the properties go without
    // "Installed Apps".
    if (service->State != ServiceState::Complete) return _properties;

    Json installed = Json::Array();
    for (const App& app : Native::CheckAppsAvailability(service->ConfigData->Apps)) {
        // An installed app without a name still takes a place in the list, as null.
        if (app.Installed) installed.Push(app.Name ? Json(*app.Name) : Json());
    }
    _properties.Set("Installed Apps", installed);
    return _properties;
}

bool Analytics::Prepare() {
    if (Options() == AnalyticsMode::Unknown) return false;
    // The flag is raised only past the mode check, so calls made while the mode is Unknown don't
    // use up the one configuration.
    if (!std::exchange(_initialized, true)) StartRoutine(ConfigureRoutine());
    return true;
}

// The installed apps are known only once the service has loaded.
Task<> Analytics::ConfigureRoutine() {
    ConfigureMixpanel();
    // If the service has already loaded, the pass above was enough and a second would repeat it.
    if (service->IsLoaded()) co_return;
    while (!service->IsLoaded()) {
        co_await Wait::NextFrame();
    }
    ConfigureMixpanel();
}

}  // namespace VoskSprout
