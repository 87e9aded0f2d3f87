/*
 * Draws a glow picture with a second camera and shows it on a quad before the main one.
 * GlowRenderQuad fits both to the main camera in Tick. GlowManager renders the picture by hand in
 * the late frame and switches camera and quad together.
 */
#include "render/scene/Glow.h"

#include "core/game/Game.h"
#include "core/util/NodeExtensions.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "render/scene/CameraManager.h"

namespace {

constexpr float kOverscan = 1.5f;
constexpr float kHalfAngleShare = 0.56f;
constexpr float kPastNearPlane = 1.001f;

// At 60 degrees the glow camera sees 90, whose half has a tangent of 1. Here tan(33.6 degrees) is
// 0.664, or 0.997 after the overscan, so the quad spans nearly that view.
Vec2 NearPlaneSize(const Camera& camera) {
    const float height = 2.0f * camera.nearPlane * std::tan(camera.fieldOfView * kHalfAngleShare * kDegToRad);
    return {height * camera.Aspect(), height};
}

}  // namespace

void GlowRenderQuad::Setup() {
    if (!mainCamera) mainCamera = Game::Instance()->cameraManager->mainCamera;
    glowRenderer->OwnMaterial().SetMainTexture(glowCamera->target);
    Tick();
}

void GlowRenderQuad::Tick() {
    const Node& eye = mainCamera->GetNode();
    glowCamera->fieldOfView = mainCamera->fieldOfView * kOverscan;
    TransformExtensions::CopyTR(glowCamera->GetNode(), eye);
    glowRenderer->GetNode().SetLocalScale({NearPlaneSize(*mainCamera) * kOverscan, 0.0f});
    // A hair beyond the near plane, as anything closer would be clipped.
    glowRenderer->GetNode().SetPosition(eye.Position() + eye.Forward() * mainCamera->nearPlane * kPastNearPlane);
}

RenderTextureColor GlowRenderQuad::GetCompatibleRenderTextureFormat() const {
    const auto usable = std::ranges::find_if(supportedFormats, RenderTexture::Supports);
    return usable == supportedFormats.end() ? RenderTextureColor::Default : *usable;
}

void GlowManager::Setup() {
    // A camera takes a replacement shader only when it is rendered by hand.
    glowCamera->SetEnabled(false);
    SetGlowEnabled(enableGlow);
}

void GlowManager::OnLateFrame() {
    if (glowCamera->GetNode().ActiveInHierarchy()) glowCamera->Render(glowReplacementShader);
}

void GlowManager::SetGlowEnabled(bool isEnabled) {
    enableGlow = isEnabled;
    glowCamera->GetNode().SetActive(isEnabled);
    glowRenderer->GetNode().SetActive(isEnabled);
}

void GlowManager::ToggleGlow() {
    // Goes by the node's own switch and not by enableGlow, so it also follows a change made
    // directly to the node.
    SetGlowEnabled(!glowCamera->GetNode().ActiveSelf());
}
