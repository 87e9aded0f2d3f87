#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/net/Http.h"

namespace Vosk::Server {

struct Request {
    enum class RESTfulType { GET, POST, PUT, DELETE };

    static constexpr const char* kAccountsPath = "/accounts";

    [[nodiscard]] RESTfulType requestType() const { return postData.Size() > 0 ? RESTfulType::POST : RESTfulType::GET; }
    // The answer to it holds a token, so none of that answer may be logged or cached.
    [[nodiscard]] bool IsForAccount() const { return endpointPath == kAccountsPath; }
    // Replaces a header of that name where it stands.
    void SetHeader(const std::string& name, const std::string& value);
    // Both leave the token out.
    [[nodiscard]] std::string GetHeadersString() const;
    [[nodiscard]] std::string GetCacheIdentifier(const std::string& baseUrl) const;

    std::string endpointPath;
    Json postData;  // an object, or null
    HttpHeaders headers;
    float timeout = 20.0f;
};

namespace ErrorCode {
inline constexpr int Timeout = 2000;
inline constexpr int ParseError = 2001;
inline constexpr int LoginFailed = 2002;
inline constexpr int NoConnection = 2003;
inline constexpr int NoCacheEntry = 2004;
}  // namespace ErrorCode

struct Error {
    [[nodiscard]] std::string ToString() const;

    int code = 0;  // an ErrorCode, an HTTP status, or the server's own
    std::string message;
};

struct Response {
    [[nodiscard]] bool HasError() const { return error.has_value(); }

    int httpStatusCode = 0;
    std::optional<Error> error;
    Json body;  // an object; null when nothing was sent or found
};

using ResponseCallback = Delegate<const Response&>;
using ErrorCallback = Delegate<const std::optional<Error>&>;

}  // namespace Vosk::Server
