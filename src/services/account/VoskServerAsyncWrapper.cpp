/*
 * Turns the callback client's operations into tasks: each method gives the client a callback that
 * settles a task source, then returns that source's task.
 */
#include "services/account/VoskServerAsyncWrapper.h"

using namespace Vosk::Server;

Task<> VoskServerAsyncWrapper::CreateAccountIfNeeded() {
    const TaskSource<> outcome;
    _voskServerAPI->CreateAccountIfNeeded([outcome](const std::optional<Error>& error) {
        if (error) return outcome.Fail(std::make_exception_ptr(VoskServerErrorException(*error)));
        outcome.Complete();
    });
    return outcome.GetTask();
}

Task<Response> VoskServerAsyncWrapper::SendRequest(Request request, MaxAge useCacheMaxAge) {
    // The callback keeps its own copy of the source, so it can settle the task before or after
    // this method returns.
    const TaskSource<Response> outcome;
    const auto onAnswer = [outcome](const Response& response) {
        if (response.error) return outcome.Fail(std::make_exception_ptr(VoskServerErrorException(*response.error)));
        outcome.Complete(response);
    };
    _voskServerAPI->SendRequest(std::move(request), onAnswer, useCacheMaxAge);
    return outcome.GetTask();
}
