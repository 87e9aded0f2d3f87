/*
 * Runs the hair's calculations as one step for each simulated frame, on a worker thread if
 * multithreading is on. UploadAndStartStep uploads the last step's mesh, takes the pending
 * requests and starts the next step, which reports its end through a flag that WaitForThread waits
 * for. The other fields are shared without a lock, so a step must have ended before the next
 * upload begins.
 */
#include "hair/worker/MultithreadedUpdateManager.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "core/game/Game.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "hair/CharacterHairs.h"
#include "hair/worker/CustomThreadPool.h"
#include "salon/tools/Tool.h"
#include "salon/tools/ToolManager.h"

void MultithreadedUpdateManager::UpdateActiveTool() {
    // A request lasts for one step, as TakeRequests clears it.
    _requestingTool = Game::Instance()->toolManager->selectedTool();
}

void MultithreadedUpdateManager::WaitForThread() const {
    std::unique_lock lock(_doneLock);
    _stepEnded.wait(lock, [this] { return IsDoneThread(); });
}

// A late frame of its own would not do: particles and debug panels have theirs in no set order with it.
void MultithreadedUpdateManager::OnStart() {
    App::FrameSimulated().Add(this, &MultithreadedUpdateManager::UploadAndStartStep);
}

void MultithreadedUpdateManager::OnDisable() {
    // This joins the workers, so a step still using this object ends first.
    CustomThreadPool::Dispose();
}

void MultithreadedUpdateManager::UploadAndStartStep() {
    const Game* game = Game::Instance();
    if (!game || !IsLive()) return;

    const Character* character = game->characterManager->characterInstance;
    _characterHairs = character ? character->characterHairs.get() : nullptr;
    UploadLastStep();
    TakeRequests();
    // During a scene change the last step is still uploaded, but no new one begins.
    if (game->changingScene()) return;

    // Cleared before the task is queued: a quick worker could otherwise set it first and have it
    // overwritten, and WaitForThread would never return.
    _isDoneThread.store(false, std::memory_order_relaxed);
    if (multithreading) {
        CustomThreadPool::RunAsync([this] { ThreadedActionDelegate(); });
    } else {
        ThreadedActionDelegate();
    }
}

void MultithreadedUpdateManager::UploadLastStep() {
    if (!_characterHairs) return;
    if (!_characterHairs->WantsHairMeshUpdate() && !_toolDidUpdateHair && !_swayDidUpdateHair) return;
    _characterHairs->UpdateHairMeshData();
    _toolDidUpdateHair = _swayDidUpdateHair = false;
}

void MultithreadedUpdateManager::TakeRequests() {
    const ToolManager& tools = *Game::Instance()->toolManager;
    Tool* requesting = std::exchange(_requestingTool, nullptr);
    // The tool may have been deselected or lost its touch since it asked.
    const bool stillStroking = requesting && requesting == tools.selectedTool() && requesting->HasTouch();
    _activeTool = stillStroking ? requesting : nullptr;
    _toolHolds = tools.HasTouch();
    _customTool = std::exchange(_updateCustomTool, false) ? tools.customToolToRunOnce() : nullptr;
}

void MultithreadedUpdateManager::ThreadedActionDelegate() {
    // An exception that left a worker's function would end the process at once. Caught here, it is
    // logged and the flag below is still set, so nobody waits forever.
    try {
        CalculationRoutine();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Log::Error("Terminating application due to exception in the asynchronous thread.");
        App::Quit();
    }
    // Without the lock, the flag could change between a waiter's check and its sleep, and the
    // wake-up would be missed.
    const std::lock_guard lock(_doneLock);
    _isDoneThread.store(true, std::memory_order_release);
    _stepEnded.notify_all();
}

void MultithreadedUpdateManager::CalculationRoutine() {
    // The tool goes first, so that HairUpdate starts from the strands as the tool left them.
    if (_activeTool) {
        _activeTool->ThreadedUpdateDelegate();
        _toolDidUpdateHair = true;
    }
    if (_customTool) _customTool->ThreadedCustomRunOnce();
    if (_characterHairs) {
        _characterHairs->HairUpdate(_toolHolds);
        _swayDidUpdateHair = true;
    }
}
