#pragma once

#include <string_view>

#include "engine/Forward.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

class MasterBehaviour;

// A plain object that a master owns, and steps right after its own step.
class SubComponent : public Tracked {
public:
    SubComponent() = default;
    SubComponent(const SubComponent&) = delete;
    SubComponent& operator=(const SubComponent&) = delete;
    virtual ~SubComponent() = default;

    virtual void Init() {}
    virtual void Setup() {}
    virtual void LateSetup() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
    virtual void Unsetup() {}

    static void print(std::string_view message) { Log::Write(LogLevel::Info, message); }

    // Both are set just before Init.
    MasterBehaviour* master = nullptr;
    Node* trans = nullptr;
};
