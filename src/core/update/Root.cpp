/*
 * Holds the current root's masters and walks them with one driver at a time, accepting
 * registrations only after the first SetRoot.
 */
#include "core/update/Root.h"

#include <algorithm>

#include "core/update/MasterBehaviour.h"

namespace {
bool everHadRoot = false;
}

void Root::AddMaster(MasterBehaviour& master) {
    if (everHadRoot) MasterBehaviours.emplace_back(&master);
}

void Root::RemoveMaster(MasterBehaviour& master) {
    const auto found = std::ranges::find(MasterBehaviours, &master, &Ref<MasterBehaviour>::Get);
    if (found != MasterBehaviours.end()) MasterBehaviours.erase(found);
}

void Root::SetRoot(MasterBehaviour& rootBehaviour) {
    MasterBehaviours.clear();
    root = &rootBehaviour;
    everHadRoot = true;
}

void Root::DriveMasters(void (MasterBehaviour::*driver)()) {
    // Index and size are read afresh each turn, since a driver may add masters and reallocate the
    // vector.
    for (size_t i = 0; i < MasterBehaviours.size(); ++i) {
        if (MasterBehaviour* master = MasterBehaviours[i]) (master->*driver)();
    }
}
