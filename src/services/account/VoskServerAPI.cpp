/*
 * Stands between the game and the account server: it answers from the cache where the caller
 * allows, adds the headers, stores good answers and renews a refused token. Init must run first,
 * as it sets the token provider, the network and the cache that requests use. On a 401, Transmit
 * hands over to RenewTokenAndRetry, which creates an account through SendRequest, stores its token
 * and transmits the request once more.
 */
#include "services/account/VoskServerAPI.h"

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "services/account/NetworkCommunication.h"
#include "services/account/TokenProvider.h"
#include "services/product/PlatformSettings.h"
#include "services/product/ServiceSettings.h"

namespace Vosk::Server {
namespace {

constexpr int kOk = 200;
constexpr int kUnauthorized = 401;

std::string ApiOf(const char* serverSetting) {
    const std::string server = ::Settings::GetString(serverSetting);
    // Without a server this stays empty instead of becoming "/api", and SendRequest then reports
    // that there is no connection.
    return server.empty() ? "" : server + "/api";
}

}  // namespace

std::string VoskServerAPI::BASE_URL_PRODUCTION() {
    return ApiOf(ServiceSettings::kAccountServer);
}

std::string VoskServerAPI::BASE_URL_STAGING() {
    return ApiOf(ServiceSettings::kAccountServerStaging);
}

std::string VoskServerAPI::GetPlatformSuffix() {
    using VoskPlatform::Platform;
    switch (VoskPlatform::PlatformUtil::ActivePlatform) {
        case Platform::iOS: return "/apple";
        case Platform::GooglePlay: return "/google";
        case Platform::Kindle: return "/amazon";
        default: return "/";
    }
}

void VoskServerAPI::Init(IVoskServerTokenProvider& tokenProvider) {
    Init(tokenProvider, RequestNetworkCommunication::GetInstance(), BASE_URL_PRODUCTION());
}

void VoskServerAPI::Init(IVoskServerTokenProvider& tokenProvider, INetworkCommunication& networkCommunication,
                         std::string baseUrl) {
    _baseUrl = std::move(baseUrl);
    _tokenProvider = &tokenProvider;
    _networkCommunication = &networkCommunication;
    // Built from the member, because the parameter has been moved from by now.
    _voskServerCache = VoskServerCache(_baseUrl);
}

void VoskServerAPI::SendRequest(const std::string& endpointPath, ResponseCallback callback, MaxAge useCacheMaxAge) {
    SendRequest(Request{.endpointPath = endpointPath}, std::move(callback), useCacheMaxAge);
}

void VoskServerAPI::SendRequest(Request request, ResponseCallback callback, MaxAge useCacheMaxAge) {
    // Comes before the lookup, since the headers are part of the cache identifier.
    AddDefaultHeaders(request);
    // The cache is asked before the connection is tested, so stored answers also work offline.
    // Without a maximum age it isn't read, though Transmit still stores the new answer. A cached
    // answer calls back before SendRequest returns.
    if (useCacheMaxAge) {
        const std::optional<Json> cached = _voskServerCache.GetCachedJSONResponse(request, useCacheMaxAge);
        if (cached) return callback({.httpStatusCode = kOk, .body = *cached});
    }
    if (_baseUrl.empty() || !Http::Reachable(_baseUrl)) {
        return callback({.error = Error{ErrorCode::NoConnection, "No connection"}});
    }
    Transmit(request, callback, false);
}

void VoskServerAPI::Transmit(const Request& request, const ResponseCallback& callback, bool isRetry) {
    const auto onAnswer = [this, request, callback, isRetry](const Response& response) {
        // Must come first: it keeps the token out of the cache, and a 401 to the account request
        // itself from starting yet another account.
        if (request.IsForAccount()) return callback(response);
        // Only the first 401 leads to a renewal. A second one goes to the caller, so a server that
        // keeps refusing causes no endless loop.
        if (response.httpStatusCode == kUnauthorized && !isRetry) return RenewTokenAndRetry(request, callback);
        if (!response.HasError() && response.body.Size() > 0) {
            _voskServerCache.CacheJSONResponse(request, response.body);
        }
        callback(response);
    };
    _networkCommunication->SendRequest(_baseUrl, request, {this, onAnswer});
}

void VoskServerAPI::RenewTokenAndRetry(const Request& request, const ResponseCallback& callback) {
    Log::Warning("Token was invalid, creating new one and retrying");
    const auto onAccount = [this, request, callback](const std::optional<Error>& error) {
        if (error) return callback({.error = error, .body = Json::Object()});
        Request renewed = request;
        // Puts the new token in place of the old one. If the account's answer held no token, the
        // old one is sent again, and the next 401 ends the matter.
        AddDefaultHeaders(renewed);
        Transmit(renewed, callback, true);
    };
    CreateAccount({this, onAccount});
}

void VoskServerAPI::CreateAccountIfNeeded(ErrorCallback callback) {
    if (!_tokenProvider->GetToken().empty()) return callback(std::nullopt);
    CreateAccount(std::move(callback));
}

void VoskServerAPI::CreateAccount(ErrorCallback callback) {
    const Json account =
        Json::Object({{"name", ""}, {"password", ""}, {"email", ""}, {"deviceId", _tokenProvider->GetDeviceID()}});
    const auto onAnswer = [this, callback](const Response& response) {
        // The token must be stored before the callback, which may send a request with it straight
        // away, as RenewTokenAndRetry does.
        TakeAccount(response);
        callback(response.error);
    };
    SendRequest(Request{.endpointPath = Request::kAccountsPath, .postData = account}, {this, onAnswer});
}

void VoskServerAPI::TakeAccount(const Response& response) {
    if (response.HasError()) return Log::Error("{}", response.error->message);
    const Json token = response.body["token"];
    // An answer without a usable token raises no error and leaves the stored one as it was.
    if (!token.IsString() || token.String().empty()) return;
    Log::Info("Storing a new server token");
    _tokenProvider->SetToken(token.String());
}

void VoskServerAPI::GetCachedResponse(const std::string& endpointPath, const ResponseCallback& callback,
                                      MaxAge useCacheMaxAge) {
    GetCachedResponse(DefaultRequest(endpointPath), callback, useCacheMaxAge);
}

// Adds no headers to the request, unlike the form that takes a path. The caller must supply those
// it was sent with, Content-Type included, or the identifier won't match.
void VoskServerAPI::GetCachedResponse(const Request& request, const ResponseCallback& callback, MaxAge useCacheMaxAge) {
    const std::optional<Json> cached = _voskServerCache.GetCachedJSONResponse(request, useCacheMaxAge);
    if (!cached) return callback({.error = Error{ErrorCode::NoCacheEntry, "No valid cache entry found"}});
    callback({.httpStatusCode = kOk, .body = *cached});
}

void VoskServerAPI::ClearCacheResponse(const std::string& endpointPath) {
    ClearCacheResponse(DefaultRequest(endpointPath));
}

void VoskServerAPI::ClearCacheResponse(const Request& request) {
    _voskServerCache.ClearCache(request);
}

void VoskServerAPI::AddDefaultHeaders(Request& request) {
    request.SetHeader("Content-Type", "application/json");
    const std::string token = _tokenProvider->GetToken();
    if (!token.empty()) request.SetHeader("Authorization", "Bearer " + token);
}

// Builds what SendRequest makes of a bare path, so that looking up or clearing by path finds the
// entry stored for it.
Request VoskServerAPI::DefaultRequest(const std::string& endpointPath) {
    Request request{.endpointPath = endpointPath};
    AddDefaultHeaders(request);
    return request;
}

}  // namespace Vosk::Server
