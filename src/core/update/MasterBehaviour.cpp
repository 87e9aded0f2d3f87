/*
 * Takes a master through its life and hands each step on to its sub-components. OnStart
 * initialises, registers with Root and sets up; the later steps arrive through the underscored
 * drivers. The master steps before its sub-components, except in Unsetup, where they go first.
 */
#include "core/update/MasterBehaviour.h"

#include <algorithm>

#include "core/update/Root.h"

void MasterBehaviour::OnStart() {
    _Init();
    _Setup();
}

void MasterBehaviour::OnDestroy() {
    _Unsetup();
    Root::RemoveMaster(*this);
}

void MasterBehaviour::_Init() {
    trans = &GetNode();
    // Has to precede Init, or the sub-components attached there would be dropped.
    components.clear();
    Root::AddMaster(*this);
    Init();
}

void MasterBehaviour::_Setup() {
    Setup();
    StepSubComponents(&SubComponent::Setup);
}

void MasterBehaviour::_LateSetup() {
    LateSetup();
    StepSubComponents(&SubComponent::LateSetup);
}

void MasterBehaviour::_Tick() {
    if (!IsStepped()) return;
    Tick();
    StepSubComponents(&SubComponent::Tick);
}

void MasterBehaviour::_LateTick() {
    if (!IsStepped()) return;
    LateTick();
    StepSubComponents(&SubComponent::LateTick);
}

void MasterBehaviour::_FixedTick() {
    if (!IsStepped()) return;
    FixedTick();
    StepSubComponents(&SubComponent::FixedTick);
}

void MasterBehaviour::_Unsetup() {
    StepSubComponents(&SubComponent::Unsetup);
    Unsetup();
}

// Init comes first, so whatever the sub-component attaches there is stepped before it.
void MasterBehaviour::AddSubComponent(SubComponent& sub) {
    sub.master = this;
    sub.trans = &GetNode();
    sub.Init();
    if (std::ranges::count(components, &sub, &Ref<SubComponent>::Get) == 0) components.emplace_back(&sub);
}

void MasterBehaviour::StepSubComponents(void (SubComponent::*step)()) {
    // Goes by index because a step may attach more sub-components and reallocate the list; those
    // added get the same step in this pass.
    for (size_t i = 0; i < components.size(); ++i) {
        if (SubComponent* sub = components[i]) (sub->*step)();
    }
}

bool MasterBehaviour::IsStepped() const {
    return Enabled() && GetNode().ActiveSelf();
}
