#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"

// When, within one pass over the scene, a component is called. Equals go in the order they started.
enum class CallOrder {
    Input,
    Default,
    Root,
    AfterTasks,  // waiting tasks resume just before these get OnFrame
    Animation,
    Last,
};

// One behaviour of a node, which owns it. Main thread only.
//
// A constructor only sets defaults: the node is not known yet, and the builder has not filled the fields.
// An exception that leaves a callback is logged, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    [[nodiscard]] Node& GetNode() const { return *_node; }

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy.
    [[nodiscard]] bool IsLive() const { return _live; }

    // Removes this component, but not its node, at the end of the frame.
    void Destroy();

    // Ties a task to this component, as a routine: it is also cancelled when the node becomes inactive.
    Task<> StartRoutine(Task<> routine);
    void StopRoutines();

protected:
    // Once, when the fields are filled and the node is first active; also when the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first step of any kind. Children start before their parents.
    virtual void OnStart() {}
    // Before anything else in the frame, starts included.
    virtual void OnFrameBegin() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    // Only after an OnCreate. All that is destroyed together can still be reached from here.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    // Before the first component of the scene is torn down: the place to stop threads.
    virtual void OnSceneEnding() {}

    [[nodiscard]] virtual CallOrder Order() const { return CallOrder::Default; }

private:
    friend class Node;
    friend class World;

    Node* _node = nullptr;
    std::vector<Task<>> _routines;
    bool _enabled = true;
    bool _built = false;  // its builder has finished
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
};
