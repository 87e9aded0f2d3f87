#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/task/Task.h"

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;  // http or https; anything else fails
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    float timeoutSeconds = 30.0f;  // of real time, for the whole exchange; 0 for no limit
};

struct HttpResponse {
    // Whether a whole answer came, whatever its status.
    [[nodiscard]] bool Arrived() const { return error.empty(); }
    // Why it is of no use: no whole answer came, or its status is an error's. Empty otherwise.
    [[nodiscard]] std::string Failure() const;
    // Ignores case. Empty when there is none.
    [[nodiscard]] std::string Header(std::string_view name) const;

    int status = 0;
    HttpHeaders headers;
    std::string body;
    std::string error;
    bool timedOut = false;
};

// Requests that never block a frame. Certificates are checked. Main thread only.
namespace Http {

// Ends in a later frame and never throws: a failure is in the response.
Task<HttpResponse> Send(HttpRequest request);
// Escapes all but letters, digits and "-._~".
std::string Escape(std::string_view text);
// "Not Found" for 404. Empty for a status that is no common error.
std::string_view ReasonPhrase(int status);
// Whether any network interface is up, the loopback included. It sends nothing.
bool Reachable();
// How many requests are under way.
int Pending();

}  // namespace Http
