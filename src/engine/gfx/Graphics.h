#pragma once

#include <memory>
#include <optional>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

class Properties;
struct Drawable;
struct RenderPass;

// Drawing outside the cameras. Main thread only.
namespace Graphics {

// Fills `destination` with `source`, which the material sees as "_MainTex"; with no material it is an exact copy.
// The material's blend mode applies, so most want "blend": "off". It must not read the texture that it writes.
void Blit(const std::shared_ptr<Texture>& source, RenderTexture& destination, const Material* material = nullptr);
// A quad over the whole of the bound target, with UVs 0..1, ignoring depth.
void DrawFullScreen(const Material& material);

// What the screen's cameras draw into.
RenderTexture& ScreenTarget();

// For the engine's own drawing code.
void SetView(const Mat4& viewProjection, const Vec3& cameraPosition, Vec2 targetSize);
// Limits drawing to these pixels of the target, until the next Bind.
void SetScissor(const std::optional<Rect>& pixels);
void Draw(const Drawable& drawable, const Material& material, const RenderPass& pass, const Properties* overrides,
          Shader* replacement = nullptr);
// Clears depth and stencil, and the colour if one is given.
void ClearBound(const std::optional<Color>& color);
void DrawCameras(bool screenToo);
void ReleaseTargets();

// Marks a stretch of drawing, during which nothing in the scene moves. Its time does not count as simulation.
class Pass {
public:
    Pass();
    Pass(const Pass&) = delete;
    ~Pass();

    // Tells one stretch from another; 0 outside them.
    static uint64_t Current();
    // Milliseconds spent in passes since the last call.
    static double TakeElapsed();
};

}  // namespace Graphics
