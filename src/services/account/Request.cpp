/*
 * Edits a request's headers and builds the texts that name it in logs and in the cache.
 */
#include "services/account/Request.h"

#include <strings.h>

namespace Vosk::Server {

void Request::SetHeader(const std::string& name, const std::string& value) {
    // Names are compared exactly, including their case.
    const auto found = std::ranges::find(headers, name, &HttpHeaders::value_type::first);
    (found == headers.end() ? headers.emplace_back() : *found) = {name, value};
}

std::string Request::GetHeadersString() const {
    std::string text;
    for (const auto& [name, value] : headers) {
        if (strcasecmp(name.c_str(), "Authorization") != 0) text += fmt::format("{}:{} ", name, value);
    }
    return text;
}

// Two requests share an entry only if URL, headers, their order and body agree. The token is not
// part of it, so entries outlast a renewed token.
std::string Request::GetCacheIdentifier(const std::string& baseUrl) const {
    const std::string identifier = baseUrl + endpointPath + " headers: " + GetHeadersString();
    return postData.IsNull() ? identifier : identifier + " body:" + postData.Dump();
}

std::string Error::ToString() const {
    return fmt::format("ERROR code: {}, message: {}", code, message);
}

}  // namespace Vosk::Server
