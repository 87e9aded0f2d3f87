#pragma once

#include <memory>

#include "engine/Forward.h"

// The paper of one section of the book.
struct PageMaterials {
    std::shared_ptr<Material> front;
    std::shared_ptr<Material> back;
    std::shared_ptr<Material> arrow;
};

// A picture printed on a page: a live texture, or a frozen copy of one.
class PageRenderTexture {
public:
    virtual ~PageRenderTexture() = default;

    void SetRenderTexture(std::shared_ptr<Texture> texture) const;
    void SetFreezeFrameTexture(const std::shared_ptr<Texture>& source);
    // Null until the first copy, and the same texture from then on.
    [[nodiscard]] std::shared_ptr<Texture> GetFreezeFrameTexture() const;
    virtual void SetEnabled(bool enabled) const;

    SkinnedMeshRenderer* meshRenderer = nullptr;

private:
    std::shared_ptr<RenderTexture> _freezeFrameTexture;
};

class FlipPageCharacterRenderer : public PageRenderTexture {
public:
    void SetEnabled(bool enabled) const override;

    Renderer* polaroidFrameRenderer = nullptr;
};

struct PageArrowRenderer {
    void SetEnabled(bool enabled) const;
    [[nodiscard]] bool IsEnabled() const;
    void SetMaterial(std::shared_ptr<Material> material) const;
    void SetAlpha(float alpha) const;

    Renderer* arrowRenderer = nullptr;  // may be absent
    Renderer* arrowBackgroundRenderer = nullptr;
};

struct PageArrowRenderers {
    void SetEnabled(bool enabled) const;
    void SetMaterial(const std::shared_ptr<Material>& material) const;

    PageArrowRenderer nextArrow;
    PageArrowRenderer previousArrow;
};
