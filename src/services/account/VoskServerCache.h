#pragma once

#include <chrono>
#include <filesystem>

#include "services/account/Request.h"

namespace Vosk::Server {

using MaxAge = std::optional<std::chrono::seconds>;

// The last good answer to each request, one file each. Failures are logged and count as misses. Main thread only.
class VoskServerCache {
public:
    static constexpr int CACHE_VERSION = 1;

    explicit VoskServerCache(std::string baseUrl = {}) : _baseURL(std::move(baseUrl)) {}

    static std::filesystem::path GetCacheRootDirectory();
    static void CacheJSONResponse(const std::string& requestString, const Json& json);
    // Without a maximum age, any age will do.
    static std::optional<Json> GetCachedJSONResponse(const std::string& requestString, MaxAge useCacheMaxAge);
    static void ClearCache(const std::string& requestString);
    static void ClearAllCaches();

    void CacheJSONResponse(const Request& request, const Json& json) const {
        CacheJSONResponse(request.GetCacheIdentifier(_baseURL), json);
    }
    [[nodiscard]] std::optional<Json> GetCachedJSONResponse(const Request& request, MaxAge useCacheMaxAge) const {
        return GetCachedJSONResponse(request.GetCacheIdentifier(_baseURL), useCacheMaxAge);
    }
    void ClearCache(const Request& request) const { ClearCache(request.GetCacheIdentifier(_baseURL)); }

private:
    std::string _baseURL;
};

}  // namespace Vosk::Server
