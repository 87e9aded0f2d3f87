/*
 * Draws the scene from one viewpoint and converts points between world, viewport and screen space.
 * Render binds and clears the target, hands the view to Graphics::SetView, then gathers a draw
 * call for each pass of each visible renderer, sorts the calls and sends them to Graphics::Draw.
 * Culling works in view space, first against the view volume and then against the occluders. The
 * conversions and the culling share HalfView, and PixelRect supplies the pixels, so a change to
 * either moves drawing, picking and culling.
 */
#include "engine/gfx/Camera.h"

#include <deque>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Occluder.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"

namespace {

const Name kTint = "_Tint";

struct DrawCall {
    std::tuple<int, int, float, uint64_t> key;  // queue, sort order, depth, age
    Renderer* renderer;
    const Material* material;
    const RenderPass* pass;
    Drawable drawable;
};

}  // namespace

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(Live(), &Camera::isMain);
    return found == Live().end() ? nullptr : *found;
}

void Camera::Render(const std::shared_ptr<Shader>& replacement) {
    // Handlers run before any matrix is computed, so what they move still shows in this picture.
    beforeRender();
    const Graphics::Pass pass;
    const Gl::KeepTarget keep;
    BeginTarget();
    DrawRenderers(replacement.get());
    afterRender();
}

void Camera::BeginTarget() const {
    (target ? *target : Graphics::ScreenTarget()).Bind();
    const Rect pixels = PixelRect();
    glViewport(RoundToInt(pixels.x), RoundToInt(pixels.y), RoundToInt(pixels.width), RoundToInt(pixels.height));
    // glClear ignores the viewport but obeys the scissor, so without this a camera with part of
    // the target would clear all of it. A viewport of {0.5, 0, 0.5, 1} on 800 by 600 pixels
    // confines it to x 400 to 800.
    if (viewport != Rect{0, 0, 1, 1}) Graphics::SetScissor(pixels);
    if (clearMode == ClearMode::Color) Graphics::ClearBound(clearColor);
    if (clearMode == ClearMode::DepthOnly) Graphics::ClearBound({});
    Graphics::SetView(ProjectionMatrix() * ViewMatrix(), GetNode().Position(), pixels.Size());
}

void Camera::DrawRenderers(Shader* replacement) const {
    const Mat4 view = ViewMatrix();
    const Occlusion occlusion(*this);
    // Kept between calls to reuse its memory, so nothing called from here, such as
    // Renderer::Prepare, may render another camera.
    static std::vector<DrawCall> calls;
    // The triangles left to draw of each renderer that is partly hidden. Only ever grown, so that the triangles of
    // earlier calls stay where they are.
    static std::deque<std::vector<int>> shown;
    size_t partlyHidden = 0;
    calls.clear();
    for (Renderer* renderer : Renderer::Live()) {
        if (!(layers & LayerBit(renderer->GetNode().layer)) || renderer->tint.a <= 0.0f) continue;
        const Bounds bounds = renderer->WorldBounds().Transformed(view);
        if (!SeesInViewSpace(bounds) || (!occlusion.Empty() && occlusion.Hides(bounds))) continue;
        Drawable drawable = renderer->Prepare(*this);
        if (!drawable.mesh) continue;
        if (!occlusion.Empty() && drawable.triangles.empty() && occlusion.MayHide(bounds)) {
            // The positions may come from another mesh but the indices do not, so both meshes must
            // number their vertices alike.
            const Mesh& shape = drawable.positionsFrom ? *drawable.positionsFrom : *drawable.mesh;
            if (partlyHidden == shown.size()) shown.emplace_back();
            std::vector<int>& kept = shown[partlyHidden];
            occlusion.KeepShown(shape.Positions(), drawable.mesh->Triangles(), view * drawable.model, kept);
            if (kept.empty()) continue;
            if (kept.size() < drawable.mesh->Triangles().size()) {
                drawable.triangles = kept;
                // A slot is used up only when a drawable refers to its list; otherwise the next
                // renderer overwrites it.
                ++partlyHidden;
            }
        }

        renderer->_drawnFrame = Time::Frame();
        renderer->overrides.SetColor(kTint, renderer->tint);
        const Material& material = renderer->material ? *renderer->material : *Material::Default();
        // What comes into view together is decoded together, on all cores.
        renderer->overrides.PrefetchTextures();
        material.PrefetchTextures();
        for (const RenderPass& pass : material.passes) {
            // Opaque draws go near to far, blended ones far to near. Centres at z 4 and 9 give
            // opaque keys 4 and 9, but blended keys -4 and -9, so there the farther one is drawn
            // first.
            const float depth = pass.queue <= RenderQueue::kLastOpaque ? bounds.center.z : -bounds.center.z;
            calls.push_back(
                {{pass.queue, renderer->sortOrder, depth, renderer->_serial}, renderer, &material, &pass, drawable});
        }
    }
    // Passes of one renderer in the same queue have equal keys, and the stable sort keeps them in
    // the material's order.
    std::ranges::stable_sort(calls, {}, &DrawCall::key);
    // The opaque draws are handed over by themselves, to be rasterised while the blended ones are put together.
    const auto opaque = [](const DrawCall& call) { return call.pass->queue <= RenderQueue::kLastOpaque; };
    for (size_t index = 0; index < calls.size(); ++index) {
        const DrawCall& call = calls[index];
        if (index > 0 && opaque(calls[index - 1]) && !opaque(call)) Gl::HandOver();
        Graphics::Draw(call.drawable, *call.material, *call.pass, &call.renderer->overrides, replacement);
    }
}

Rect Camera::PixelRect() const {
    const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return fixedAspect > 0.0f ? fixedAspect : pixels.width / pixels.height;
}

Mat4 Camera::ViewMatrix() const {
    // The view undoes the node's placement: an unturned camera at z -5 sees the world's origin at
    // z 5.
    const Quat turn = Inverse(GetNode().Rotation());
    return ComposeMatrix(turn * -GetNode().Position(), turn, Vec3(1.0f));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearPlane, farPlane);
}

Vec2 Camera::HalfView(float depth) const {
    // In perspective the height grows with depth: 45 degrees at depth 10 gives 10 * tan(22.5°),
    // about 4.14. It is 0 at the camera and negative behind it.
    const float height = orthographic ? orthographicSize : depth * std::tan(fieldOfView * 0.5f * kDegToRad);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 seen = GetNode().DirectionToLocal(point - GetNode().Position());
    const Vec2 half = HalfView(seen.z);
    // A point level with a perspective camera has no place in the view, and dividing would give
    // infinities. Points behind it come out mirrored with a negative z, so callers must check z.
    if (half.y == 0.0f) return {};
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * HalfView(point.z);
    return GetNode().Position() + GetNode().DirectionToWorld({across, point.z});
}

Vec3 Camera::ScreenToViewport(const Vec3& point) const {
    const Rect pixels = PixelRect();
    return {(Vec2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vec3 Camera::ViewportToScreen(const Vec3& point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Ray Camera::ViewportRay(Vec2 point) const {
    // The offset at depth 1 is the slope of a perspective ray, which keeps it on the same viewport
    // point at every depth.
    const Vec3 sight = orthographic ? kForward : Vec3((point * 2.0f - 1.0f) * HalfView(1.0f), 1.0f);
    return {ViewportToWorld({point, nearPlane}), GetNode().DirectionToWorld(sight)};
}

bool Camera::Sees(const Bounds& bounds) const {
    return SeesInViewSpace(bounds.Transformed(ViewMatrix()));
}

bool Camera::SeesInViewSpace(const Bounds& bounds) const {
    const float farthest = bounds.Max().z;
    if (farthest < nearPlane || bounds.Min().z > farPlane) return false;
    // The far side of the box is where a perspective view is widest, so the test may pass a box
    // just outside but does not drop a visible one.
    const Vec2 reach = HalfView(farthest) + Vec2(bounds.extents);
    return std::abs(bounds.center.x) <= reach.x && std::abs(bounds.center.y) <= reach.y;
}
