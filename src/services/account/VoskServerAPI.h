#pragma once

#include "services/account/Request.h"
#include "services/account/VoskServerCache.h"

namespace Vosk::Server {

class INetworkCommunication;
class IVoskServerTokenProvider;

// The client of the account server. It sends the stored token with every request, and gets a new one when the server
// rejects it. A callback may be called before its operation returns. Main thread only.
class VoskServerAPI : public Tracked {
public:
    // From the stored settings; empty when no server is named.
    static std::string BASE_URL_PRODUCTION();
    static std::string BASE_URL_STAGING();
    static const std::string& BaseURL() { return _baseUrl; }
    static bool IsUsingProductionEnvironment() { return _baseUrl == BASE_URL_PRODUCTION(); }
    static std::string GetPlatformSuffix();

    // The provider and the transport must outlast the client's use.
    void Init(IVoskServerTokenProvider& tokenProvider);
    void Init(IVoskServerTokenProvider& tokenProvider, INetworkCommunication& networkCommunication,
              std::string baseUrl);

    // Given an age, a cached answer that is no older is used in place of the network.
    void SendRequest(const std::string& endpointPath, ResponseCallback callback, MaxAge useCacheMaxAge = {});
    void SendRequest(Request request, ResponseCallback callback, MaxAge useCacheMaxAge = {});
    void CreateAccountIfNeeded(ErrorCallback callback);
    void CreateAccount(ErrorCallback callback);

    // These never use the network.
    void GetCachedResponse(const std::string& endpointPath, const ResponseCallback& callback,
                           MaxAge useCacheMaxAge = {});
    void GetCachedResponse(const Request& request, const ResponseCallback& callback, MaxAge useCacheMaxAge = {});
    void ClearCacheResponse(const std::string& endpointPath);
    void ClearCacheResponse(const Request& request);
    void AddDefaultHeaders(Request& request);

private:
    Request DefaultRequest(const std::string& endpointPath);
    void Transmit(const Request& request, const ResponseCallback& callback, bool isRetry);
    void RenewTokenAndRetry(const Request& request, const ResponseCallback& callback);
    void TakeAccount(const Response& response);

    static inline std::string _baseUrl;
    IVoskServerTokenProvider* _tokenProvider = nullptr;
    INetworkCommunication* _networkCommunication = nullptr;
    VoskServerCache _voskServerCache;
};

}  // namespace Vosk::Server
