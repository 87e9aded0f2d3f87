#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A real HTTP server on a free port of this machine. It answers on threads of its own.
class LoopbackServer {
public:
    struct Request {
        std::string method, path, authorization, body;
    };
    struct Answer {
        enum class Manner { Prompt, Held, CutOff };

        int status = 200;
        std::string body;
        Manner manner = Manner::Prompt;
    };

    LoopbackServer();
    ~LoopbackServer();

    [[nodiscard]] std::string Address() const;
    // One after the other, and the last from then on. A path without answers gets a 404.
    void Serve(const std::string& path, std::vector<Answer> answers);
    // Lets the held answers go, and those to come.
    void Release();
    // Those whose path starts so.
    [[nodiscard]] std::vector<Request> Requests(const std::string& path = "") const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

// Calls `step` until `done` holds, leaving the server time to work. Throws after ten seconds.
void StepUntil(const std::function<void()>& step, const std::function<bool()>& done);
