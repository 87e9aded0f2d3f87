#pragma once

#include <memory>
#include <vector>

#include "core/update/MasterBehaviour.h"
#include "engine/gfx/RenderTexture.h"

// Keeps the glow camera on the main one, and the quad that shows its picture just in front of it. Both cover more than
// the main view, so that things beside the screen glow into it.
class GlowRenderQuad : public MasterBehaviour {
public:
    void Setup() override;
    void Tick() override;
    // The first of `supportedFormats` that the device can draw into, else the default.
    [[nodiscard]] RenderTextureColor GetCompatibleRenderTextureFormat() const;

    Camera* mainCamera = nullptr;      // the salon's when left empty
    Camera* glowCamera = nullptr;      // with a target
    Renderer* glowRenderer = nullptr;  // a quad of size 1
    std::vector<RenderTextureColor> supportedFormats{RenderTextureColor::Default, RenderTextureColor::R8,
                                                     RenderTextureColor::RHalf};
};

// An optional pass in which a second camera draws the scene through a shader of its own.
class GlowManager : public MasterBehaviour {
public:
    void Setup() override;
    void SetGlowEnabled(bool isEnabled);
    void ToggleGlow();

    bool enableGlow = false;
    std::shared_ptr<Shader> glowReplacementShader;  // tells materials apart by their "GlowType"
    Camera* glowCamera = nullptr;
    Renderer* glowRenderer = nullptr;
    GlowRenderQuad* glowRenderQuad = nullptr;

protected:
    void OnLateFrame() override;
    [[nodiscard]] CallOrder Order() const override { return CallOrder::Last; }
};
