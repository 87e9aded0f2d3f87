/*
 * Gives engine tests a loopback server and helpers that step frames until a condition holds or a
 * task is done.
 */
#pragma once

#include "engine/base/Time.h"
#include "engine/task/Task.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

// The engine and a server to talk to.
class OnlineTest : public EngineTest {
protected:
    using Manner = LoopbackServer::Answer::Manner;

    void Until(const std::function<bool()>& done) {
        StepUntil([this] { Step(); }, done);
    }
    template <class T>
    T Await(const Task<T>& task) {
        Until([&] { return task.Done(); });
        // Throws when the task has failed, so the failure reaches the test.
        return task.Result();
    }

    LoopbackServer server;
};
