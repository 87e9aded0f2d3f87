#pragma once

#include "engine/scene/Component.h"
#include "services/account/Request.h"

namespace Vosk::Server {

// Carries one request to the server, and calls back once, in a later frame. It never retries.
class INetworkCommunication {
public:
    virtual ~INetworkCommunication() = default;
    virtual void SendRequest(const std::string& baseUrl, const Request& request, ResponseCallback callback) = 0;
};

// Times out in real time, with the network's own error.
class RequestNetworkCommunication : public Component, public INetworkCommunication {
public:
    // Made on first use, and kept across scenes.
    static RequestNetworkCommunication& GetInstance();
    void SendRequest(const std::string& baseUrl, const Request& request, ResponseCallback callback) override;

private:
    Task<> RequestRoutine(std::string url, Request request, ResponseCallback callback);
};

// Times out in the game's time, with ErrorCode::Timeout. It posts an empty object too.
class PollingNetworkCommunication : public Component, public INetworkCommunication {
public:
    static PollingNetworkCommunication& GetInstance();
    void SendRequest(const std::string& baseUrl, const Request& request, ResponseCallback callback) override;

private:
    Task<> RequestRoutine(std::string url, Request request, ResponseCallback callback);
};

}  // namespace Vosk::Server
