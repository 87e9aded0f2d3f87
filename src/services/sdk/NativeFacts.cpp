/*
 * These methods answer questions about the application, the device and the screen. Most ask the
 * native device class, some with the current activity as an argument, and the rest read the
 * engine's Machine and Screen. A missing answer turns into a neutral value such as empty text, 0
 * or false, so callers need no null checks. DeviceFacts gathers the single answers into one object
 * under the names that readers look up, and asks afresh on each call.
 */
#include <charconv>

#include "engine/app/App.h"
#include "engine/app/NativeLayer.h"
#include "engine/app/Screen.h"
#include "engine/base/Machine.h"
#include "services/product/PlatformSettings.h"
#include "services/product/Version.h"
#include "services/sdk/Native.h"

namespace VoskSprout {
namespace {

// The shorter side divided by the longer; anything below this is an extreme shape.
constexpr float kExtremeAspect = 0.5f;

Json AskDevice(std::string_view method) {
    return NativeLayer::Invoke(NativeClass::kDeviceInfo, method);
}

// Differs from AskDevice only in passing the activity. A native method has to be asked through the
// helper that matches its parameters.
Json AskActivity(std::string_view method) {
    return NativeLayer::Invoke(NativeClass::kDeviceInfo, method, {NativeLayer::kActivity});
}

int64_t Bytes(const Json& answer) {
    return answer.IsNull() ? 0 : answer.Int64();
}

const char* AsText(bool flag) {
    return flag ? "true" : "false";
}

// A square screen counts as portrait.
bool IsPortrait() {
    return Screen::Height() >= Screen::Width();
}

}  // namespace

std::string Native::BundleId() {
    return AskActivity("getAppBundleId").String("");
}

std::string Native::BundleVersion() {
    return AskActivity("getAppVersionName").String("");
}

std::string Native::BundleVersionCode() {
    // The code is a number on the native side; without an answer the text is "0".
    return std::to_string(AskActivity("getAppVersionCode").Int(0));
}

std::string Native::DisplayName() {
    return AskActivity("getAppDisplayName").String("");
}

std::string Native::AppStoreName() {
    // The native answer is a package name. Two known stores get a short name, any other package is
    // passed on as it is, and no answer gives empty text.
    const std::string package = AskActivity("getAppStoreName").String("");
    if (package == "com.amazon.venezia") return "Amazon";
    return package == "com.android.vending" ? "GooglePlay" : package;
}

std::string Native::AnalyticsName() {
    const auto* product = VoskPlatform::PlatformUtil::GetActiveProductInfo(BundleId());
    // A name made up only of spaces, tabs or line breaks counts as missing, and the display name
    // takes its place.
    const bool named = product && product->AnalyticsName.find_first_not_of(" \t\r\n") != std::string::npos;
    return named ? product->AnalyticsName : DisplayName();
}

int64_t Native::TotalMemory() {
    return Bytes(AskActivity("totalMemory"));
}

int64_t Native::AvailableMemory() {
    return Bytes(AskActivity("availableMemory"));
}

std::string Native::LowMemory() {
    return AsText(AskActivity("isLowMemory").Bool(false));
}

std::string Native::Language() {
    // The engine's own idea of the language fills in for a missing answer. The leading :: is
    // needed, as plain App in this namespace is the record that CheckAppsAvailability works on.
    return AskDevice("getLanguage").String(::App::Device().Language());
}

std::string Native::Region() {
    return AskDevice("getCountry").String(::App::Device().Country());
}

std::string Native::TimeZone() {
    return AskDevice("getTimeZone").String("");
}

std::string Native::OperatingSystemVersion() {
    return std::to_string(AskDevice("getOSVersion").Int(0));
}

std::string Native::VendorId() {
    return AskDevice("getAndroidId").String("");
}

std::string Native::Manufacturer() {
    return AskDevice("getManufacturer").String("");
}

std::string Native::Brand() {
    return AskDevice("getBrand").String("");
}

std::string Native::AndroidDeviceArchitecture() {
    return AskDevice("getArchitecture").String("");
}

std::string Native::AndroidBoard() {
    return AskDevice("getBoard").String("");
}

bool Native::HasCamera() {
    return AskActivity("hasCamera").Bool(false);
}

bool Native::HasFrontCamera() {
    return AskActivity("hasFrontCamera").Bool(false);
}

bool Native::HasRearCamera() {
    return AskActivity("hasRearCamera").Bool(false);
}

std::string Native::DeviceModel() {
    return Machine::Model();
}

std::string Native::DeviceName() {
    return Machine::Name();
}

// The engine is released with the game, under the same number.
float Native::EngineVersion() {
    // Three characters hold a short version number: "1.0.4" is cut to "1.0" and read as 1.0.
    const std::string start = BundleVersion().substr(0, 3);
    float version = -1.0f;
    // On text that is no number, from_chars leaves its target alone, so the -1 set above is what
    // the caller gets.
    std::from_chars(start.data(), start.data() + start.size(), version);
    return version;
}

std::string Native::InternetConnectionType() {
    switch (Machine::BestNetwork()) {
        case Machine::Network::Local: return "WIFI";
        case Machine::Network::Carrier: return "DATA";
        // Leaves the switch, so that the function still returns a value after it.
        case Machine::Network::None: break;
    }
    return "NONE";
}

std::string Native::ScreenOrientation() {
    // Judged by the screen's shape alone, which cannot tell the two landscape positions apart; the
    // left one stands for both.
    return IsPortrait() ? "Portrait" : "LandscapeLeft";
}

// The engine reads no sensors.
Json Native::PlatformFeatures() {
    // The values are words, not booleans. Only the camera is looked up; the other four are fixed.
    return Json::Object({
        {"Accelerometer", AsText(false)},
        {"Gyroscope", AsText(false)},
        {"Location Service", AsText(false)},
        {"Vibration", AsText(false)},
        {"Has Camera", AsText(HasCamera())},
    });
}

DeviceAspectRatioType Native::AspectRatioType() {
    const Vec2 size = Screen::Size();
    // A screen of 1080 by 1920 gives 0.5625 and is normal, and so is exactly 0.5. One of 1080 by
    // 2400 gives 0.45 and is extreme, and the way it is held then decides between tall and wide.
    if (std::min(size.x, size.y) / std::max(size.x, size.y) >= kExtremeAspect) return DeviceAspectRatioType::Normal;
    return IsPortrait() ? DeviceAspectRatioType::ExtraTall : DeviceAspectRatioType::ExtraWide;
}

Json Native::DeviceFacts() {
    // Left at its defaults: the safe area below is the whole screen, and the adjusted sizes equal
    // the plain ones.
    const EdgeInsets insets;
    // Readers find these facts by key, as Facade does with "AspectRatioType", so a renamed key
    // breaks them without a compile error.
    return Json::Object({
        {"TotalMemory", TotalMemory()},
        {"BundleId", BundleId()},
        {"BundleVersion", BundleVersion()},
        {"BundleVersionCode", BundleVersionCode()},
        {"InternetConnectionType", InternetConnectionType()},
        {"Language", Language()},
        {"Locale", Locale()},
        {"PreferredLanguages", PreferredLanguages()},
        {"OperatingSystem", OperatingSystem},
        {"OperatingSystemVersion", OperatingSystemVersion()},
        {"Platform", ToString(Platform)},
        {"PlatformFeatures", PlatformFeatures()},
        {"Region", Region()},
        {"ScreenDensity", Screen::Dpi()},
        {"ScreenOrientation", ScreenOrientation()},
        {"ScreenHeight", Screen::Height()},
        {"ScreenWidth", Screen::Width()},
        {"ScreenAdjustedHeight", Screen::Height()},
        {"ScreenAdjustedWidth", Screen::Width()},
        {"TimeZone", TimeZone()},
        {"UrlScheme", UrlScheme()},
        {"VendorId", VendorId()},
        {"VosksproutSdkVersion", Version::Current},
        {"SafeAreaInsets", Json::Array({insets.top, insets.left, insets.bottom, insets.right})},
        {"SafeAreaRect", Json::Array({0, 0, Screen::Width(), Screen::Height()})},
        {"AspectRatioType", int(AspectRatioType())},
        {"AndroidDeviceArchitecture", AndroidDeviceArchitecture()},
        {"AndroidBoard", AndroidBoard()},
    });
}

std::vector<App> Native::CheckAppsAvailability(const std::vector<App>& apps) {
    // The list goes out as JSON text and comes back the same way with the marks filled in. With no
    // answer the caller gets its own list back, unchanged.
    const Json answer = NativeLayer::Invoke(NativeClass::kDeviceInfo, "getInstalledAppsWithPackageNames",
                                            {NativeLayer::kActivity, App::ListToJson(apps).Dump()});
    return answer.IsNull() ? apps : App::ListFromJson(Json::Parse(answer.String()));
}

}  // namespace VoskSprout
