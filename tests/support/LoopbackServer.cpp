/*
 * Plays scripted HTTP answers to the code under test and keeps what it was asked. The library's
 * threads run Handle while the test calls Serve, Release and Requests, so one mutex guards the
 * answers, the requests and the released flag. A held answer waits on the condition variable until
 * Release sets that flag for good.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

using namespace std::chrono_literals;

struct LoopbackServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method, request.path, request.get_header_value("Authorization"), request.body});
        std::vector<Answer>& queue = answers[request.path];
        // A copy, since the wait below gives up the mutex and Serve may then replace the queue.
        const Answer answer = queue.empty() ? Answer{404, ""} : queue.front();
        // Answers of 503 and 200 thus yield 503, 200, 200 and so on.
        if (queue.size() > 1) queue.erase(queue.begin());
        if (answer.manner == Answer::Manner::Held) changed.wait(lock, [this] { return released; });

        response.status = answer.status;
        if (answer.manner != Answer::Manner::CutOff) return response.set_content(answer.body, "text/plain");
        // Promises one byte more than the body holds, then fails, so the client sees the
        // connection end early.
        response.set_content_provider(answer.body.size() + 1, "text/plain", [answer](size_t, size_t, auto& sink) {
            sink.write(answer.body.data(), answer.body.size());
            return false;
        });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, std::vector<Answer>> answers;
    std::vector<Request> requests;
    bool released = false;
    httplib::Server server;
    int port = 0;
    std::thread listener;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        _state->Handle(request, response);
    };
    _state->server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    _state->listener = std::thread([this] { _state->server.listen_after_bind(); });
    // stop() needs a running server to act on, so the constructor returns only once it listens.
    StepUntil([] {}, [this] { return _state->server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
    // A handler still held would keep the listener from ending, and join() would wait forever.
    Release();
    _state->server.stop();
    _state->listener.join();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

void LoopbackServer::Serve(const std::string& path, std::vector<Answer> answers) {
    const std::scoped_lock lock(_state->mutex);
    _state->answers[path] = std::move(answers);
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(_state->mutex);
    _state->released = true;
    _state->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(_state->mutex);
    std::vector<Request> found = _state->requests;
    std::erase_if(found, [&](const Request& request) { return !request.path.starts_with(path); });
    return found;
}

void StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The condition is tested first, so one that already holds costs no step.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The wait was in vain");
        step();
        std::this_thread::sleep_for(1ms);
    }
}
