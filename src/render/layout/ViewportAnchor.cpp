/*
 * Keeps nodes at a stored offset from a point of the camera's view when the screen size changes.
 * UpdateAnchor records the offset from the node's present place, and CorrectPosition applies it.
 */
#include "render/layout/ViewportAnchor.h"

#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "render/layout/SafeArea.h"
#include "render/scene/CameraManager.h"

void ViewportAnchor::OnFrame() {
    if (_screenSize != Screen::Size()) CorrectPosition();
}

Vec3 ViewportAnchor::AnchorPoint(float depth) const {
    // Halving turns anchors of 0, 1 and 2 into the near edge, the middle and the far edge of the
    // viewport.
    return ViewportCamera->ViewportToWorld({Vec2(XAnchor, YAnchor) * 0.5f, depth});
}

void ViewportAnchor::CorrectPosition() {
    _screenSize = Screen::Size();
    const float z = GetNode().Position().z;
    Vec3 position(Vec2(AnchorPoint(z)) + Anchor, z);
    if (PixelCorrect) {
        const Vec3 pixel = ViewportCamera->WorldToScreen(position);
        // Only x and y are rounded down, so 100.7 becomes 100; the pixel's own depth brings the
        // point back to the same distance.
        position = ViewportCamera->ScreenToWorld({glm::floor(Vec2(pixel)), pixel.z});
    }
    GetNode().SetPosition(position);
}

void ViewportAnchor::UpdateAnchor() {
    Anchor = GetNode().Position() - AnchorPoint(0.0f);
}

void ViewportAnchor3D::OnFrame() {
    if (_screenSize != Screen::Size()) CorrectPosition();
}

// Remembers the first camera found; one of the three must exist, as the result is dereferenced.
Camera& ViewportAnchor3D::RequireCamera() {
    if (!ViewportCamera) ViewportCamera = CameraManager::SceneGuiCamera();
    if (!ViewportCamera) ViewportCamera = Camera::Main();
    return *ViewportCamera;
}

void ViewportAnchor3D::CorrectPosition() {
    _screenSize = Screen::Size();
    const Rect area = useSafeArea ? SafeAreaWrapper::GetSafeArea() : SafeAreaWrapper::GetScreenArea();
    // An area from x 100 with width 800 and an XAnchor of 1 gives 500.
    const Vec2 onScreen = area.Min() + area.Size() * Vec2(XAnchor, YAnchor) * 0.5f;
    const Vec2 point = RequireCamera().ScreenToWorld({onScreen, dist});
    GetNode().SetPosition({point + Anchor, GetNode().Position().z});
}

void ViewportAnchor3D::UpdateAnchor() {
    const Camera& camera = RequireCamera();
    const Vec3 position = GetNode().Position();
    // Along the view axis, since the game's cameras look towards -z.
    dist = ZOffset + camera.WorldToViewport(position).z;
    // Needs the new dist, the depth at which CorrectPosition later finds the anchor point.
    Anchor = position - camera.ViewportToWorld({Vec2(XAnchor, YAnchor) * 0.5f, dist});
}

bool ViewportAnchor3D::HasInsets(const Rect& insets) {
    return std::max({insets.x, insets.y, insets.Max().x, insets.Max().y}) > 0.0f;
}
