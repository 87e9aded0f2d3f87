/*
 * Sets up the listed make-up effects and finds one by its type, taking the first in the list when
 * several share it.
 */
#include "paint/effects/MakeupEffectManager.h"

#include "paint/effects/MakeupParticleFX.h"

void MakeupEffectManager::Initialize() {
    for (MakeupParticleFX* effect : particleEffects) {
        effect->Init(*this);
    }
}

MakeupParticleFX* MakeupEffectManager::GetEffectByType(MakeupParticleFXType effectType) const {
    const auto found = std::ranges::find(particleEffects, effectType, &MakeupParticleFX::effectType);
    return found == particleEffects.end() ? nullptr : *found;
}
