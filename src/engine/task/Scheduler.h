#pragma once

#include <functional>

// Resumes waiting tasks. The app drives it; game code only needs Task and Wait.
class Scheduler {
public:
    static void RunFrame();
    static void RunEndOfFrame();
    // Drops the tasks whose owners are gone.
    static void DropOrphans();
    // Waits for the pool, then drops every task.
    static void Shutdown();

    // Calls `action` on the main thread at the next pass. Safe from any thread.
    static void Post(std::function<void()> action);
    // In lockstep a pool job always ends at the next pass, however long it takes, so that runs repeat exactly.
    static void SetLockstep(bool lockstep);

private:
    static void ResumeReady(bool endOfFrame);
};
