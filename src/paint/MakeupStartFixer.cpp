/*
 * Blits each listed texture onto itself once at start, through a material set to white with zero
 * alpha.
 */
#include "paint/MakeupStartFixer.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "paint/engine/PaintManager.h"

void MakeupStartFixer::OnStart() {
    if (onlyInEditor) return;
    clearTextureMaterial->SetMainColor(kWhite.WithAlpha(0.0f));
    for (const std::shared_ptr<RenderTexture>& texture : makeupTextures) {
        PaintManager::BlitTextures(texture, *texture, *clearTextureMaterial);
    }
}
