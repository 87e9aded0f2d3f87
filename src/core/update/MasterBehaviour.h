#pragma once

#include <memory>
#include <vector>

#include "core/update/SubComponent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

// A component that the scene's root steps, in the order in which the masters started.
// Override the steps, from Init to Unsetup; only the root overrides the drivers, whose names begin with an underscore.
class MasterBehaviour : public Component {
public:
    virtual void _LateSetup();
    virtual void _Tick();
    virtual void _LateTick();
    virtual void _FixedTick();

    virtual void Init() {}
    virtual void Setup() {}
    // One frame after the root started, and only for masters that had started by then.
    virtual void LateSetup() {}
    // These three run while it is enabled and its own node is active, whatever the node's parents are.
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
    // Also for a master that never started.
    virtual void Unsetup() {}

    // Attaches the sub-component that this unique_ptr or shared_ptr owns, making one if it is empty.
    template <class Owner>
    auto& InitPublicSubComponent(Owner& field) {
        if (!field) field = std::make_unique<typename Owner::element_type>();
        AddSubComponent(*field);
        return *field;
    }

protected:
    virtual void _Init();
    virtual void _Setup();
    virtual void _Unsetup();

    template <class Owner>
    auto& InitSubComponent(Owner& field) {
        return InitPublicSubComponent(field);
    }

    template <class T>
    T* InitComponent(T*& field) {
        return field = &GetNode().GetOrAdd<T>();
    }
    template <class T>
    T* InitComponent(Ref<T>& field) {
        return field = &GetNode().GetOrAdd<T>();
    }
    template <class T>
    T* InitChildComponent(T*& field) {
        return field = GetNode().GetInChildren<T>();
    }
    template <class T>
    T* InitChildComponent(Ref<T>& field) {
        return field = GetNode().GetInChildren<T>();
    }

    void OnStart() override;
    void OnDestroy() override;

    std::vector<Ref<SubComponent>> components;
    Node* trans = nullptr;  // from Init on

private:
    void AddSubComponent(SubComponent& sub);
    void StepSubComponents(void (SubComponent::*step)());
    [[nodiscard]] bool IsStepped() const;
};
