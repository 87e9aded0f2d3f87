/*
 * Sends a Request over HTTP and turns the answer into a Response for the callback. The two classes
 * share Describe, which builds the HTTP request, and Interpret, which reads the answer, and differ
 * in how they time out and when they post. Their routines are coroutines that outlive the call to
 * SendRequest, so they take the URL, request and callback by value.
 */
#include "services/account/NetworkCommunication.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/task/Wait.h"

namespace Vosk::Server {
namespace {

constexpr int kInternalServerError = 500;
constexpr int kServerMessageCode = 1001;
constexpr int kNoStatus = -1;
constexpr float kNoTimeout = 0.0f;

template <class T>
T& LastingInstance(const char* name) {
    static Ref<T> instance;
    // Tested on every call, not just the first, so that an empty Ref is filled again.
    if (!instance) {
        instance = &Node::Create(name).Add<T>();
        instance->GetNode().KeepAcrossScenes();
    }
    return *instance;
}

HttpRequest Describe(const std::string& url, const Request& request, bool post, float timeout) {
    return {url, post ? "POST" : "GET", request.headers, post ? request.postData.Dump() : "", timeout};
}

// "Not Found" becomes "NotFound". A status without a phrase is shown as its number.
std::string StatusName(int status) {
    std::string name(Http::ReasonPhrase(status));
    std::erase(name, ' ');
    return name.empty() ? std::to_string(status) : name;
}

void ParseBody(const std::string& url, const Request& request, const std::string& text, Response& response) {
    // An empty body is no error: the response keeps the empty object that Interpret gave it.
    if (text.empty()) return;
    try {
        const Json body = Json::Parse(text);
        if (!body.IsObject()) body.Fail("is not an object");
        // Assigned only after the check, so an array or a broken text leaves the empty object in
        // place and callers can look up keys.
        response.body = body;
    } catch (const JsonError& error) {
        // The parser quotes what it last read, which may be the token as well.
        const bool secret = request.IsForAccount();
        const std::string problem = secret ? "not a JSON object" : error.what();
        Log::Warning("Failed to parse json of request {}: {}\nerror:{}\nheaders:{}", url, secret ? "(withheld)" : text,
                     problem, request.GetHeadersString());
        // Uses the same withheld text as the log, because the message travels on to callers, and
        // TakeAccount logs it.
        response.error = {ErrorCode::ParseError, "Failed to parse json with error " + problem};
    }
}

Response Interpret(const std::string& url, const Request& request, const HttpResponse& answer, int status) {
    Response response{.httpStatusCode = status, .body = Json::Object()};
    ParseBody(url, request, answer.body, response);
    const std::string failure = answer.Failure();
    if (failure.empty()) return response;

    // Replaces a parse error, since the failure of the request tells more. A 502 with an HTML page
    // thus ends as code 502, not as ParseError. With no failure, a parse error stands.
    response.error = {status, failure};
    Log::Info("Vosk Server Response {}: {} {}", url, StatusName(status), failure);
    // The server reports its own errors as a 500 with a code in the body. The error then takes
    // that code and the server's message, while httpStatusCode stays 500.
    if (status == kInternalServerError && response.body["code"] == Json(kServerMessageCode)) {
        const Json message = response.body["message"];
        response.error = {kServerMessageCode, message.IsString() ? message.String() : ""};
    }
    return response;
}

}  // namespace

RequestNetworkCommunication& RequestNetworkCommunication::GetInstance() {
    return LastingInstance<RequestNetworkCommunication>("RequestNetworkCommunication");
}

void RequestNetworkCommunication::SendRequest(const std::string& baseUrl, const Request& request,
                                              ResponseCallback callback) {
    RequestRoutine(baseUrl + request.endpointPath, request, std::move(callback));
}

Task<> RequestNetworkCommunication::RequestRoutine(std::string url, Request request, ResponseCallback callback) {
    const bool post = request.requestType() == Request::RESTfulType::POST;
    // Rounds the timeout to whole seconds: 19.6 becomes 20.
    const Task<HttpResponse> transfer = Http::Send(Describe(url, request, post, std::nearbyint(request.timeout)));
    const HttpResponse answer = co_await transfer;
    callback(Interpret(url, request, answer, answer.status));
}

PollingNetworkCommunication& PollingNetworkCommunication::GetInstance() {
    return LastingInstance<PollingNetworkCommunication>("PollingNetworkCommunication");
}

void PollingNetworkCommunication::SendRequest(const std::string& baseUrl, const Request& request,
                                              ResponseCallback callback) {
    RequestRoutine(baseUrl + request.endpointPath, request, std::move(callback));
}

Task<> PollingNetworkCommunication::RequestRoutine(std::string url, Request request, ResponseCallback callback) {
    const Task<HttpResponse> transfer = Http::Send(Describe(url, request, !request.postData.IsNull(), kNoTimeout));
    // Counts the timeout down by the length of each frame, as the transfer itself has none. At
    // 0.05 s a frame, 20 s last about 400 frames.
    for (float remaining = request.timeout; !transfer.Done() && remaining > 0.0f; remaining -= Time::Delta()) {
        co_await Wait::NextFrame();
    }
    // Tested again because the transfer may finish in the very frame in which the time runs out;
    // the answer then counts.
    if (!transfer.Done()) {
        transfer.Cancel();
        const Error error{ErrorCode::Timeout, fmt::format("Request timed out after {} seconds", request.timeout)};
        Log::Error("{}", error.ToString());
        callback({.error = error, .body = Json::Object()});
        co_return;
    }
    const HttpResponse answer = transfer.Result();
    if (answer.status == 0) Log::Warning("Missing status key responseHeader");
    callback(Interpret(url, request, answer, answer.status == 0 ? kNoStatus : answer.status));
}

}  // namespace Vosk::Server
