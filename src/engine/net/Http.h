#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/task/Task.h"

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using HttpForm = std::vector<std::pair<std::string, std::string>>;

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

    int status = 0;
    HttpHeaders headers;
    std::string body;
    std::string error;
};

// Requests that never block a frame. Certificates are checked. Main thread only.
namespace Http {

// Ends in a later frame and never throws: a failure is in the response.
Task<HttpResponse> Send(HttpRequest request);
// A request that posts the fields as a web page's form would.
HttpRequest FormPost(std::string url, const HttpForm& form);
// "Not Found" for 404. Empty for a status that is no common error.
std::string_view ReasonPhrase(int status);
// Whether the address is on this computer, or else a network is connected. It opens no socket.
bool Reachable(const std::string& url);
// How many requests are under way.
int Pending();

}  // namespace Http
