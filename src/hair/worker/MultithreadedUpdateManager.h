#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "engine/scene/Component.h"

class CharacterHairs;
class Tool;

// Runs the frame's heavy hair work, the tool's stroke and the hair step, on a worker while the cameras draw.
// From the end of the late frame until the next frame begins, the strands, the ribbon arrays, the tools and Random
// belong to the worker.
class MultithreadedUpdateManager : public Component {
public:
    // Has the next step run the action of the tool that is selected now, unless its stroke is over by then.
    void UpdateActiveTool();
    void UpdateCustomTool() { _updateCustomTool = true; }

    [[nodiscard]] bool IsDoneThread() const { return _isDoneThread.load(std::memory_order_acquire); }
    // For whoever needs the hair between a late frame and the next frame, such as a save.
    void WaitForThread() const;

    bool multithreading = true;

protected:
    void OnStart() override;
    void OnFrameBegin() override { WaitForThread(); }
    void OnDisable() override;
    void OnPause(bool /*paused*/) override { WaitForThread(); }
    void OnQuit() override { WaitForThread(); }
    void OnSceneEnding() override { WaitForThread(); }

private:
    void UploadAndStartStep();
    void UploadLastStep();
    void TakeRequests();
    void ThreadedActionDelegate();
    void CalculationRoutine();

    std::atomic<bool> _isDoneThread = true;
    mutable std::mutex _doneLock;
    mutable std::condition_variable _stepEnded;
    Ref<Tool> _requestingTool;
    bool _updateCustomTool = false;
    bool _toolDidUpdateHair = false;
    bool _swayDidUpdateHair = false;

    // What the step in flight works on; each may be null.
    CharacterHairs* _characterHairs = nullptr;
    Tool* _activeTool = nullptr;
    Tool* _customTool = nullptr;
    bool _toolHolds = false;
};
