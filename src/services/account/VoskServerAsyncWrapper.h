/*
 * Lets callers await the account client: the wrapper forwards to a client it shares, and a failed
 * operation reaches the awaiting code as an exception.
 */
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/task/Task.h"
#include "services/account/VoskServerAPI.h"

// Carries the whole server error, so a handler can inspect more than the message that what()
// gives.
struct VoskServerErrorException : std::runtime_error {
    explicit VoskServerErrorException(const Vosk::Server::Error& error)
        : std::runtime_error(error.message), voskServerError(error) {}

    Vosk::Server::Error voskServerError;
};

// The account server's operations as tasks, which fail with VoskServerErrorException.
class IVoskServerWrapper {
public:
    virtual ~IVoskServerWrapper() = default;
    // Gives the callback client itself, for operations that have no task form here. The wrapper's
    // share keeps it alive.
    virtual Vosk::Server::VoskServerAPI& GetVoskServerAPI() = 0;
    virtual Task<> CreateAccountIfNeeded() = 0;
    virtual Task<Vosk::Server::Response> SendRequest(Vosk::Server::Request request,
                                                     Vosk::Server::MaxAge useCacheMaxAge) = 0;
};

class VoskServerAsyncWrapper : public IVoskServerWrapper {
public:
    // The pointer must not be null, since every method dereferences it unchecked.
    explicit VoskServerAsyncWrapper(std::shared_ptr<Vosk::Server::VoskServerAPI> api)
        : _voskServerAPI(std::move(api)) {}

    Vosk::Server::VoskServerAPI& GetVoskServerAPI() override { return *_voskServerAPI; }
    Task<> CreateAccountIfNeeded() override;
    Task<Vosk::Server::Response> SendRequest(Vosk::Server::Request request,
                                             Vosk::Server::MaxAge useCacheMaxAge) override;

private:
    std::shared_ptr<Vosk::Server::VoskServerAPI> _voskServerAPI;
};
