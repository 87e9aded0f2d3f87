#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/LiveComponent.h"
#include "engine/scene/Node.h"

// Looks along its node's +z; the node's scale does not count. A live camera draws every frame: those with a target
// first, and each kind by `order`. Disable it to draw only on Render.
//
// Screen points are pixels from the bottom left of its target, viewport points are 0..1 across its view, and the z of
// both is the depth along the view axis.
class Camera : public LiveComponent<Camera> {
public:
    enum class ClearMode { Color, DepthOnly, Nothing };

    // The first live camera with `isMain`, or null.
    static Camera* Main();

    // Draws now, with everything as it stands. `replacement` stands in for every material's shader.
    void Render(const std::shared_ptr<Shader>& replacement = nullptr);

    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] float Aspect() const;
    [[nodiscard]] Mat4 ViewMatrix() const;
    [[nodiscard]] Mat4 ProjectionMatrix() const;

    [[nodiscard]] Vec3 WorldToViewport(const Vec3& point) const;
    [[nodiscard]] Vec3 ViewportToWorld(const Vec3& point) const;
    [[nodiscard]] Vec3 ScreenToViewport(const Vec3& point) const;
    [[nodiscard]] Vec3 ViewportToScreen(const Vec3& point) const;
    [[nodiscard]] Vec3 WorldToScreen(const Vec3& point) const { return ViewportToScreen(WorldToViewport(point)); }
    [[nodiscard]] Vec3 ScreenToWorld(const Vec3& point) const { return ViewportToWorld(ScreenToViewport(point)); }
    // Rays start on the near plane.
    [[nodiscard]] Ray ViewportRay(Vec2 point) const;
    [[nodiscard]] Ray ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport({point, 0.0f})); }
    [[nodiscard]] bool Sees(const Bounds& bounds) const;

    bool isMain = false;
    bool orthographic = false;
    float fieldOfView = 45.0f;      // vertical
    float orthographicSize = 5.0f;  // half the height
    float nearPlane = 0.3f;
    float farPlane = 100.0f;
    float fixedAspect = 0.0f;  // 0 follows the target
    Rect viewport{0, 0, 1, 1};

    int order = 0;
    LayerMask layers = kAllLayers;
    ClearMode clearMode = ClearMode::Color;  // clearing depth clears the stencil too
    Color clearColor = kBlack;
    std::shared_ptr<RenderTexture> target;  // the screen when null
    bool feedsScreenOnly = false;           // its target is only looked at, so it is skipped when the screen is

    Event<> beforeRender;
    // Its target is still bound: Graphics::DrawFullScreen draws over what the camera drew.
    Event<> afterRender;

private:
    // Half the width and height of the view at this depth.
    [[nodiscard]] Vec2 HalfView(float depth) const;
    [[nodiscard]] bool SeesInViewSpace(const Bounds& bounds) const;
    void BeginTarget() const;
    void DrawRenderers(Shader* replacement) const;
};
