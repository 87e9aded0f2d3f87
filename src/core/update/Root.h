#pragma once

#include <vector>

#include "engine/base/Ref.h"

class MasterBehaviour;

// The current scene root and the masters that it steps. Main thread only.
namespace Root {

inline Ref<MasterBehaviour> root;
inline std::vector<Ref<MasterBehaviour>> MasterBehaviours;

// Both do nothing until there has been a root.
void AddMaster(MasterBehaviour& master);
void RemoveMaster(MasterBehaviour& master);
// Forgets the masters of the root before.
void SetRoot(MasterBehaviour& rootBehaviour);
// Masters that register on the way are reached in the same pass.
void DriveMasters(void (MasterBehaviour::*driver)());

}  // namespace Root
