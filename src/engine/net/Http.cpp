/*
 * Sends HTTP requests through one shared libcurl multi handle, as coroutines that look in once a
 * frame. Send refuses a malformed request; otherwise it keeps a Transfer in its own coroutine
 * frame, polls it until libcurl reports the end, and turns it into a response. One poll moves all
 * transfers on and may finish another request's, so a result is stored in the Transfer that owns
 * it.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include "engine/base/Machine.h"
#include "engine/task/Wait.h"

namespace {

constexpr size_t kLargestBody = 32 << 20;
constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;

int pending = 0;

// Made at the first request, so that a game that asks for nothing never starts the library.
CURLM* Multi() {
    static const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    return multi.get();
}

// Returning less than `count` makes libcurl end the transfer with a write error, so a body that
// would pass 33,554,432 bytes ends as a failed request. libcurl passes 1 as the item size, so
// `count` is in bytes.
size_t AppendBody(char* bytes, size_t, size_t count, void* to) {
    auto& body = *static_cast<std::string*>(to);
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

// A line break inside a header would begin another header, and a NUL would cut the text short at
// c_str(). The length 3 is given because the literal would otherwise end at its NUL.
bool BreaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

// Escapes all but letters, digits and "-._~".
std::string Escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.c_str(), int(text.size())),
                                                              curl_free);
    return escaped.get();
}

bool IsOnThisComputer(std::string_view url) {
    const size_t scheme = url.find("://");
    const std::string_view rest = scheme == url.npos ? "" : url.substr(scheme + 3);
    return rest.starts_with("127.") || rest.starts_with("[::1]") ||
           rest.substr(0, rest.find_first_of(":/")) == "localhost";
}

// One request in the library's hands. Destroying it abandons the request.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) {
        Describe(request);
        curl_multi_add_handle(Multi(), _easy);
        ++pending;
    }
    // libcurl holds pointers to this object and to its body, so it must stay at one address; this
    // line rules out moves too.
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        --pending;
        // The order matters: the easy handle leaves the multi handle before its cleanup, and the
        // header list is freed last because libcurl keeps only a pointer to it.
        curl_multi_remove_handle(Multi(), _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    // Moves every transfer on, and tells whether this one has ended.
    bool Poll() {
        int count = 0;
        curl_multi_perform(Multi(), &count);
        while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
            // The message may be about another request. The private pointer set in Describe leads
            // to its owner, which finds the result at its own next Poll.
            Transfer* ended = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &ended);
            ended->_result = message->data.result;
        }
        return _result.has_value();
    }

    // Call it once, after Poll has returned true, since it reads `_result` and moves the body out.
    // The status stays 0 when no answer came.
    HttpResponse TakeResponse() {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = int(status), .body = std::move(_body)};
        // The -1 asks for the last request of a redirect chain, so the headers of the redirects
        // themselves are left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));) {
            response.headers.emplace_back(header->name, header->value);
        }
        if (_result != CURLE_OK) response.error = curl_easy_strerror(*_result);
        return response;
    }

private:
    void Describe(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, long(request.timeoutSeconds * 1000.0f));
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_body);
        if (request.method == "GET") return;
        curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The size must be set before the body is copied; otherwise libcurl would measure the body
        // up to its first NUL.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
        curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }

    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::string _body;
    std::optional<CURLcode> _result;
};

}  // namespace

std::string HttpResponse::Failure() const {
    if (!Arrived() || status < kFirstErrorStatus) return error;
    return fmt::format("HTTP/1.1 {} {}", status, Http::ReasonPhrase(status));
}

Task<HttpResponse> Http::Send(HttpRequest request) {
    const auto malformed = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
    if (std::ranges::any_of(request.headers, malformed) || BreaksLine(request.url) ||
        request.url.find("://") == std::string::npos) {
        // Even a refusal takes a frame, so callers can rely on the end coming later than the call.
        co_await Wait::NextFrame();
        HttpResponse refusal;
        refusal.error = "The request is malformed";
        co_return refusal;
    }
    Transfer transfer(request);
    do {
        co_await Wait::NextFrame();
    } while (!transfer.Poll());
    co_return transfer.TakeResponse();
}

HttpRequest Http::FormPost(std::string url, const HttpForm& form) {
    HttpRequest request{std::move(url), "POST", {{"Content-Type", "application/x-www-form-urlencoded"}}};
    for (const auto& [name, value] : form) {
        // The fields a = "x y" and b = "1" give "a=x%20y&b=1".
        request.body += fmt::format("{}{}={}", request.body.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return request;
}

std::string_view Http::ReasonPhrase(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "";
    }
}

bool Http::Reachable(const std::string& url) {
    return IsOnThisComputer(url) || Machine::BestNetwork() != Machine::Network::None;
}

int Http::Pending() {
    return pending;
}
