/*
 * Looks up face layers by target and hands out the textures of the current one.
 */
#include "paint/engine/PaintTargetManager.h"

// Points into the vector, as currentTarget does, so the list must not grow or shrink while either
// is in use. Null for an unknown target.
PaintTargetBudle* PaintTargetManager::GetPaintBundle(PaintTarget target) {
    const auto found = std::ranges::find(paintTargets, target, &PaintTargetBudle::target);
    return found == paintTargets.end() ? nullptr : &*found;
}

void PaintTargetManager::Unsetup() {
    for (PaintTargetBudle& bundle : paintTargets) {
        bundle.sampleTexture.reset();
    }
}

std::shared_ptr<RenderTexture> PaintTargetManager::currentBrushTexture() const {
    return currentTarget ? currentTarget->brushTexture : nullptr;
}

std::shared_ptr<RenderTexture> PaintTargetManager::currentWhipeTexture() const {
    return currentTarget ? currentTarget->whipeTexture : nullptr;
}

std::shared_ptr<RenderTexture> PaintTargetManager::currentTargetTexture() const {
    return currentTarget ? currentTarget->targetTexture : nullptr;
}
