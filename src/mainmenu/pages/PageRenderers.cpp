/*
 * Switches the renderers of a page's pictures and arrows on and off and decides what they show. A
 * picture shows either the texture handed to SetRenderTexture or its own copy, which
 * SetFreezeFrameTexture takes and puts up itself. The arrow pair passes its calls on to both
 * arrows.
 */
#include "mainmenu/pages/PageRenderers.h"

#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Node.h"

void PageRenderTexture::SetRenderTexture(std::shared_ptr<Texture> texture) const {
    meshRenderer->OwnMaterial().SetMainTexture(std::move(texture));
}

void PageRenderTexture::SetFreezeFrameTexture(const std::shared_ptr<Texture>& source) {
    // The copy is made once, with the size and sampling of the first source. Later calls draw over
    // it, so whoever holds the texture sees the new content. The source must not be null.
    if (!_freezeFrameTexture) {
        const RenderTextureFormat format{.width = source->Width(), .height = source->Height()};
        _freezeFrameTexture = std::make_shared<RenderTexture>(format, source->GetSampling());
        _freezeFrameTexture->name = "FreezeFeameTexture_" + meshRenderer->GetNode().name;
    }
    Graphics::Blit(source, *_freezeFrameTexture);
    SetRenderTexture(_freezeFrameTexture);
}

std::shared_ptr<Texture> PageRenderTexture::GetFreezeFrameTexture() const {
    return _freezeFrameTexture;
}

void PageRenderTexture::SetEnabled(bool enabled) const {
    meshRenderer->SetEnabled(enabled);
}

void FlipPageCharacterRenderer::SetEnabled(bool enabled) const {
    PageRenderTexture::SetEnabled(enabled);
    polaroidFrameRenderer->SetEnabled(enabled);
}

void PageArrowRenderer::SetEnabled(bool enabled) const {
    if (arrowRenderer) arrowRenderer->SetEnabled(enabled);
    arrowBackgroundRenderer->SetEnabled(enabled);
}

bool PageArrowRenderer::IsEnabled() const {
    // Read from the background, since the arrow itself may be absent.
    return arrowBackgroundRenderer->Enabled();
}

// Only the background takes the material; the arrow on it keeps its own.
void PageArrowRenderer::SetMaterial(std::shared_ptr<Material> material) const {
    arrowBackgroundRenderer->material = std::move(material);
}

void PageArrowRenderer::SetAlpha(float alpha) const {
    if (arrowRenderer) arrowRenderer->tint.a = alpha;
    arrowBackgroundRenderer->tint.a = alpha;
}

void PageArrowRenderers::SetEnabled(bool enabled) const {
    nextArrow.SetEnabled(enabled);
    previousArrow.SetEnabled(enabled);
}

void PageArrowRenderers::SetMaterial(const std::shared_ptr<Material>& material) const {
    nextArrow.SetMaterial(material);
    previousArrow.SetMaterial(material);
}
