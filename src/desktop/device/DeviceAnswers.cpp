/*
 * Answers questions by method name from three sources: the fields filled in by the owner, the
 * engine's device and settings, and the operating system. An unknown name gets an empty Json.
 */
#include "desktop/device/DeviceAnswers.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/app/App.h"
#include "engine/base/Codec.h"
#include "engine/base/Settings.h"

namespace {

constexpr const char* kDeviceIdKey = "device_id";

// Random, so that it says nothing about the machine or its user.
std::string DeviceId() {
    // Made on the first request and stored, so that later requests get the same id.
    if (Settings::GetString(kDeviceIdKey).empty()) Settings::SetString(kDeviceIdKey, Codec::NewGuid());
    return Settings::GetString(kDeviceIdKey);
}

std::string TimeZone() {
    // A non-empty TZ wins. Otherwise the zone comes from the link's target:
    // "/usr/share/zoneinfo/Europe/Paris" gives "Europe/Paris". If the link cannot be read, the
    // path is empty, the folder is not found and the answer is UTC.
    if (const char* chosen = std::getenv("TZ"); chosen && *chosen) return chosen;
    constexpr std::string_view kFolder = "zoneinfo/";
    std::error_code ignored;
    const std::string link = std::filesystem::read_symlink("/etc/localtime", ignored);
    const size_t folder = link.find(kFolder);
    return folder == link.npos ? "UTC" : link.substr(folder + kFolder.size());
}

std::string Architecture() {
    utsname system{};
    uname(&system);
    return system.machine;
}

int64_t BytesOf(int pageCount) {
    // pageCount is the sysconf key, not the count itself. The cast comes first so that the product
    // is formed in 64 bits even where long has 32.
    return int64_t(sysconf(pageCount)) * sysconf(_SC_PAGE_SIZE);
}

}  // namespace

Json DeviceAnswers::Answer(std::string_view method, const NativeLayer::Arguments& arguments) const {
    if (method == "getAppBundleId") return bundleId;
    if (method == "getAppDisplayName") return displayName;
    if (method == "getAppVersionName") return versionName;
    if (method == "getAppVersionCode") return versionCode;
    if (method == "getOSVersion") return kSystemLevel;
    if (method == "getLanguage") return App::Device().Language();
    if (method == "getCountry") return App::Device().Country();
    if (method == "getTimeZone") return TimeZone();
    if (method == "getAndroidId") return DeviceId();
    if (method == "getArchitecture") return Architecture();
    if (method == "totalMemory") return BytesOf(_SC_PHYS_PAGES);
    if (method == "availableMemory") return BytesOf(_SC_AVPHYS_PAGES);
    if (method != "getInstalledAppsWithPackageNames") return {};

    // No app but this one can be installed here.
    Json apps = Json::Array();
    // The second argument holds the list as JSON text. Its entries come back with the flag added,
    // and the whole list is turned into text again.
    for (Json app : Json::Parse(arguments.at(1).String()).Items()) {
        app.Set("installed", app["bundle_id"] == Json(bundleId));
        apps.Push(app);
    }
    return apps.Dump();
}
