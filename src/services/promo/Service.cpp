#include "services/promo/Service.h"

#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "engine/base/Time.h"
#include "services/product/ServiceSettings.h"
#include "services/product/Version.h"
#include "services/sdk/Facade.h"
#include "services/sdk/Native.h"

namespace VoskSprout {
namespace {

std::string ServerAddress() {
    switch (Service::Mode()) {
        case ServiceMode::Local: return ServiceDebug::BaseUrl();
        case ServiceMode::Debug: return ::Settings::GetString(ServiceSettings::kPromoServerStaging);
        case ServiceMode::Release: return ::Settings::GetString(ServiceSettings::kPromoServer);
        case ServiceMode::Unknown: break;
    }
    return "";
}

std::string OnServer(const char* path) {
    const std::string server = ServerAddress();
    return server.empty() ? "" : server + path;
}

std::string HeaderBlock(const HttpResponse& response) {
    std::string block = "{\n";
    for (const auto& [name, value] : response.headers) {
        block += fmt::format("\t{} = {}\n", name, value);
    }
    return block + "}\n";
}

void FillInAssetsPath(std::string& url) {
    constexpr std::string_view kMark = "%streamingAssetsPath%";
    const std::string path = Service::StreamingAssetsPath();
    for (size_t at = url.find(kMark); at != url.npos; at = url.find(kMark, at + path.size())) {
        url.replace(at, kMark.size(), path);
    }
}

}  // namespace

std::string ServiceDebug::BaseUrl() {
    return ::Settings::GetString(storedBaseUrlKey, ::Settings::GetString(ServiceSettings::kPromoServerStaging));
}

void ServiceDebug::SetBaseUrl(const std::string& url) {
    ::Settings::SetString(storedBaseUrlKey, url);
}

ServiceMode Service::Mode() {
    const VoskPlatform::ProductInfo* product = Facade::ProductInfo();
    return product ? product->CrossPromoAPI : ServiceMode::Unknown;
}

std::string Service::ConfigUrl() {
    return OnServer("/api/appList");
}

std::string Service::PromoUrl() {
    return OnServer("/api/titleTile");
}

std::string Service::StreamingAssetsPath() {
    return Folders::Current().content.string();
}

HttpRequest Service::CreateRequest(const std::string& url, const HttpForm& form) {
    return url.find("file:") == url.npos ? Http::FormPost(url, form) : HttpRequest{.url = url};
}

void Service::Load() {
    if (State == ServiceState::Unknown) StartRoutine(LoadRoutine());
}

void Service::Clear() {
    StopRoutines();
    _transfer.Cancel();
    ConfigData.reset();
    PromoData.reset();
    Error.clear();
    State = ServiceState::Unknown;
    Timestamp = 0.0f;
}

// An empty address is refused a frame later without any connection, so a load that has no server ends in OnError.
Task<> Service::LoadRoutine() {
    State = ServiceState::Loading;
    const Json greeting =
        Json::Object({{"platform", ToString(Native::Platform)}, {"vosksprout_sdk_version", Version::Current}});
    TakeConfig(co_await Post(ConfigUrl(), greeting));
    if (Error.empty()) {
        const Json body = PromoRequestBody();
        TakePromo(co_await Post(PromoUrl(), body));
    }

    State = Error.empty() ? ServiceState::Complete : ServiceState::Error;
    Timestamp = Error.empty() ? float(Time::Real()) : 0.0f;
    (Error.empty() ? OnComplete : OnError)();
}

Task<HttpResponse> Service::Post(std::string url, const Json& body) {
    return _transfer = Http::Send({.url = std::move(url),
                                   .method = "POST",
                                   .headers = {{"content-type", "application/json"}},
                                   .body = body.Dump(),
                                   .timeoutSeconds = timeoutSeconds});
}

Json Service::PromoRequestBody() {
    ConfigData->Apps = Native::CheckAppsAvailability(ConfigData->Apps);
    Json facts = Native::DeviceFacts();
    facts.Set("Apps", App::ListToJson(ConfigData->Apps).Dump());
    facts.Set("CompanyName", CompanyNameVozaDaze);

    Json body;
    for (const char* key : {"TotalMemory",
                            "BundleId",
                            "BundleVersion",
                            "BundleVersionCode",
                            "Apps",
                            "InternetConnectionType",
                            "Language",
                            "Locale",
                            "OperatingSystem",
                            "OperatingSystemVersion",
                            "Platform",
                            "PlatformFeatures",
                            "Region",
                            "ScreenDensity",
                            "ScreenOrientation",
                            "ScreenHeight",
                            "ScreenWidth",
                            "ScreenAdjustedHeight",
                            "ScreenAdjustedWidth",
                            "TimeZone",
                            "UrlScheme",
                            "VendorId",
                            "CompanyName",
                            "VosksproutSdkVersion",
                            "AndroidDeviceArchitecture"}) {
        body.Set(key, facts[key]);
    }
    return ServiceUtils::WithUnderscoreKeys(body);
}

void Service::TakeConfig(const HttpResponse& response) {
    if (const std::string failure = response.Failure(); !failure.empty()) {
        Error = fmt::format("Could not download config data.\n-> Response Header: {}\n->Actual Error: {}",
                            HeaderBlock(response), failure);
        return;
    }
    try {
        ConfigData = {App::ListFromJson(Json::Parse(response.body))};
    } catch (const JsonError& error) {
        Error = fmt::format("Could not parse config data: {}", error.what());
    }
}

void Service::TakePromo(const HttpResponse& response) {
    if (const std::string failure = response.Failure(); !failure.empty()) {
        Error = fmt::format("Could not download promo data.\n-> Response Header: {}\n-> Actual Error: {}",
                            HeaderBlock(response), failure);
        return;
    }
    try {
        PromoData = ServicePromoData::FromJson(Json::Parse(response.body));
        FillInAssetsPath(PromoData->ImageUrl);
        FillInAssetsPath(PromoData->PageUrl);
    } catch (const JsonError& error) {
        Error = fmt::format("Could not parse promo data: {}", error.what());
    }
}

}  // namespace VoskSprout
