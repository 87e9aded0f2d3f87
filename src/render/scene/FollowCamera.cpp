/*
 * Measures at creation how the node and its target compare on screen, then restores that offset
 * and proportion in each frame. Screen coordinates are the common ground of the two cameras.
 */
#include "render/scene/FollowCamera.h"

#include "core/util/Utils.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"

namespace {

Vec2 ScreenSize(Renderer& renderer, const Camera& camera) {
    const Bounds bounds = renderer.WorldBounds();
    return glm::abs(camera.WorldToScreen(bounds.Max()) - camera.WorldToScreen(bounds.Min()));
}

}  // namespace

void FollowCamera::OnCreate() {
    _originalPosition = GetNode().Position();
    _originalScale = GetNode().LocalScale();
    _offset = Vec2(baseCamera->WorldToScreen(_originalPosition)) - TargetOnScreen();
    _scaleRatio = ScreenSize(*baseRenderer, *baseCamera) / ScreenSize(*targetRenderer, *targetCamera);
}

void FollowCamera::OnFrame() {
    const Vec2 targetSize = ScreenSize(*targetRenderer, *targetCamera);
    // The base is measured at its original scale, or the last frame's result would feed into this
    // one. If the target began at 50 pixels and the base at 100, the ratio is 2; a target of 75
    // then gives 75 / 100 * 2 = 1.5.
    baseRenderer->GetNode().SetLocalScale(_originalScale);
    const Vec2 baseSize = ScreenSize(*baseRenderer, *baseCamera);

    const Ray sight = baseCamera->ScreenRay(TargetOnScreen() + _offset);
    GetNode().SetPosition({Vec2(Utils::ProjectOnPlane(sight, kForward, _originalPosition)), _originalPosition.z});

    const bool shown = targetRenderer->GetNode().ActiveInHierarchy() && targetSize != Vec2(0.0f);
    GetNode().SetLocalScale(shown ? _originalScale * Vec3(targetSize / baseSize * _scaleRatio, 0.0f) : Vec3(0.0f));
}

Vec2 FollowCamera::TargetOnScreen() const {
    return targetCamera->WorldToScreen(targetRenderer->GetNode().Position());
}
