#pragma once

#include "core/update/MasterBehaviour.h"
#include "core/update/Root.h"
#include "engine/task/Wait.h"

// The one master of a scene that the engine calls: it steps itself, and then every other master.
// It is initialised and set up when it is created, before anything in its scene starts.
template <class T>
class RootBehaviour : public MasterBehaviour {
public:
    // Null outside T's scene.
    static T* Instance() {
        MasterBehaviour* current = Root::root;
        return current == _latest.Get() ? static_cast<T*>(current) : nullptr;
    }

    void _LateSetup() override {
        MasterBehaviour::_LateSetup();
        Root::DriveMasters(&MasterBehaviour::_LateSetup);
    }
    void _Tick() override {
        MasterBehaviour::_Tick();
        Root::DriveMasters(&MasterBehaviour::_Tick);
    }
    void _LateTick() override {
        MasterBehaviour::_LateTick();
        Root::DriveMasters(&MasterBehaviour::_LateTick);
    }
    void _FixedTick() override {
        MasterBehaviour::_FixedTick();
        Root::DriveMasters(&MasterBehaviour::_FixedTick);
    }

protected:
    void _Init() override {
        trans = &GetNode();
        components.clear();
        Init();
    }

    void OnCreate() override {
        _latest = this;
        Root::SetRoot(*this);
        _Init();
        _Setup();
    }
    void OnStart() override { StartRoutine(LateSetupNextFrame()); }
    void OnFrame() override { _Tick(); }
    void OnLateFrame() override { _LateTick(); }
    void OnFixedStep() override { _FixedTick(); }
    [[nodiscard]] CallOrder Order() const override { return CallOrder::Root; }

private:
    Task<> LateSetupNextFrame() {
        co_await Wait::NextFrame();
        _LateSetup();
    }

    static inline Ref<MasterBehaviour> _latest;
};
