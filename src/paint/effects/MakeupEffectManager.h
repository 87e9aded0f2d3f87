#pragma once

#include <vector>

#include "core/update/MasterBehaviour.h"
#include "paint/PaintTypes.h"

class MakeupParticleFX;

// All the make-up effects of the salon.
class MakeupEffectManager : public MasterBehaviour {
public:
    void Initialize();
    // Null when there is none.
    [[nodiscard]] MakeupParticleFX* GetEffectByType(MakeupParticleFXType effectType) const;

    std::vector<MakeupParticleFX*> particleEffects;
};
