/*
 * Carries calls both ways between the game and the layer in use: Invoke goes straight to it, while
 * Send starts a task that finds the receiver a frame later.
 */
#include "engine/app/NativeLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/task/Wait.h"

namespace {

// Takes its strings by value because the coroutine outlives the call that started it.
Task<> Deliver(std::string nodeName, std::string method, std::string argument) {
    co_await Wait::NextFrame();
    const Node* node = Node::FindInScene(nodeName);
    NativeReceiver* receiver = node ? node->Get<NativeReceiver>() : nullptr;
    if (!receiver || !receiver->Receive(method, argument)) {
        Log::Warning("The native layer called {} on {}, and nothing took it", method, nodeName);
    }
}

}  // namespace

NativeLayer::~NativeLayer() {
    // A newer layer may have taken over, and must stay current.
    if (_current == this) _current = nullptr;
}

Json NativeLayer::Invoke(std::string_view target, std::string_view method, Arguments arguments) {
    return _current ? _current->Call(target, method, arguments) : Json();
}

void NativeLayer::Send(std::string nodeName, std::string method, std::string argument) {
    Deliver(std::move(nodeName), std::move(method), std::move(argument));
}
