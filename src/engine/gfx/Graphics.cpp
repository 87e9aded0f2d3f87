/*
 * Turns a material pass and a mesh into GL state and a draw, and keeps the values that successive
 * draws share. SetView stores the camera's part of the built-in properties; Draw then adds the
 * model's part, lets the shader pick its values from a list of property sets, applies the pass
 * state and draws the mesh. Blit and DrawFullScreen take the same path with a quad. DrawCameras
 * renders the live cameras in order, and Pass times the outermost stretch of drawing. SetView has
 * to come before the draws that depend on it.
 */
#include "engine/gfx/Graphics.h"

#include <chrono>

#include "engine/app/Screen.h"
#include "engine/base/Guarded.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/RetiredTextures.h"
#include "engine/gfx/Shader.h"

namespace Graphics {
namespace {

const Name kModel = "uModel";
const Name kMvp = "uMvp";
const Name kViewProjection = "uViewProjection";
const Name kTime = "uTime";
const Name kTargetSize = "uTargetSize";
const Name kCameraPosition = "uCameraPosition";
const Name kMainTex = "_MainTex";

Properties builtIns;
Mat4 currentViewProjection;
std::unique_ptr<RenderTexture> screenTarget;

int passDepth = 0;
uint64_t passCount = 0;
std::chrono::steady_clock::time_point passBegan;
double passMilliseconds = 0.0;

// The values that change nothing.
const Properties& Neutrals() {
    static const Properties neutrals = [] {
        Properties properties;
        properties.SetColor("_Color", kWhite);
        properties.SetColor("_Tint", kWhite);
        properties.SetVector("_MainTex_ST", {1, 1, 0, 0});
        return properties;
    }();
    return neutrals;
}

void Enable(GLenum feature, bool enabled) {
    (enabled ? glEnable : glDisable)(feature);
}

// GL lists its comparisons in the same order. Anything else, such as an unset property, always passes.
GLenum ToGl(Compare compare) {
    const bool known = compare >= Compare::Never && compare <= Compare::Always;
    return known ? GL_NEVER + GLenum(compare) - GLenum(Compare::Never) : GL_ALWAYS;
}

// Alpha always accumulates as coverage, so that a picture drawn into a clear texture can be laid over another.
void ApplyBlend(Blend blend) {
    Enable(GL_BLEND, blend != Blend::Off);
    switch (blend) {
        case Blend::Off: return;
        case Blend::Alpha:
            // The separate alpha factors add up coverage: a layer of alpha 0.5 over another of 0.5
            // gives 0.5 + 0.5 * 0.5 = 0.75, where the colour's factors would give only 0.5.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

void ApplyStencil(const RenderPass::Stencil& stencil, const Material& material) {
    const auto read = [&](const RenderPass::StencilValue& value) {
        // The property wins only if the material really has it; a name alone falls back to the
        // fixed value.
        const bool named = !value.property.Empty() && material.Find(value.property);
        return named ? int(material.GetFloat(value.property)) : value.fixed;
    };
    constexpr GLenum kOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
    const GLenum compare = ToGl(Compare(read(stencil.compare)));
    // The table must follow the order of StencilOp. The number may come from a material, so it is
    // clamped to stay inside the table.
    const GLenum operation = kOperations[Clamp(read(stencil.pass), 0, int(StencilOp::Invert))];
    // The stencil can be left off only if both parts do nothing: a comparison that always passes
    // may still write.
    const bool used = compare != GL_ALWAYS || operation != GL_KEEP;
    Enable(GL_STENCIL_TEST, used);
    if (!used) return;
    glStencilFunc(compare, read(stencil.reference), GLuint(read(stencil.readMask)));
    glStencilMask(GLuint(read(stencil.writeMask)));
    glStencilOp(GL_KEEP, GL_KEEP, operation);
}

void ApplyState(const RenderPass& pass, const Material& material, bool opaque) {
    // At full alpha this blend would just replace the target's colour, so blending is skipped. The
    // other modes mix with the target even then.
    ApplyBlend(opaque && pass.blend == Blend::Alpha ? Blend::Off : pass.blend);
    Enable(GL_CULL_FACE, pass.cull != Cull::Off);
    glCullFace(pass.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // GL writes no depth while the depth test is off, so a pass that writes depth keeps it on even
    // if its comparison always passes.
    Enable(GL_DEPTH_TEST, pass.depthTest != Compare::Always || pass.depthWrite);
    glDepthFunc(ToGl(pass.depthTest));
    glDepthMask(pass.depthWrite);
    glColorMask(pass.colorWrite, pass.colorWrite, pass.colorWrite, pass.colorWrite);
    Enable(GL_SAMPLE_ALPHA_TO_COVERAGE, pass.alphaToCoverage);
    ApplyStencil(pass.stencil, material);
}

void DrawQuad(const Material& material, const Properties* overrides) {
    // A grid's u runs against x, so one of negative width lies the right way round in clip space.
    static const std::shared_ptr<Mesh> quad = Mesh::Grid({1.0f, -1.0f, -2.0f, 2.0f}, 1, 1);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // This replaces the view that a camera set, so scene meshes drawn afterwards need a SetView of
    // their own. The size is that of the viewport, which may be only part of the target.
    SetView({}, {}, Vec2(viewport[2], viewport[3]));
    // Each pass is copied because the material is const and shared. The changes keep existing
    // depth and the quad's winding from hiding it.
    for (RenderPass pass : material.passes) {
        pass.depthTest = Compare::Always;
        pass.depthWrite = false;
        pass.cull = Cull::Off;
        Draw({.mesh = quad.get()}, material, pass, overrides);
    }
}

const Material& CopyMaterial() {
    static const Material material = [] {
        Material copy;
        // With blending on, a half transparent source would mix with what the destination held
        // instead of replacing it.
        copy.passes[0].blend = Blend::Off;
        return copy;
    }();
    return material;
}

}  // namespace

void Blit(const std::shared_ptr<Texture>& source, RenderTexture& destination, const Material* material) {
    const Pass pass;
    // Made before the destination is bound, so that it remembers the caller's target and not this
    // one.
    const Gl::KeepTarget keep;
    Properties overrides;
    if (source) overrides.SetTexture(kMainTex, source);
    destination.Bind();
    DrawQuad(material ? *material : CopyMaterial(), &overrides);
}

void DrawFullScreen(const Material& material) {
    DrawQuad(material, nullptr);
}

RenderTexture& ScreenTarget() {
    const RenderTextureFormat format{Screen::Width(), Screen::Height(), true, std::max(Screen::Antialiasing(), 1)};
    // A change of window size or antialiasing replaces the target, so callers should ask again
    // rather than keep the reference.
    if (!screenTarget || screenTarget->Format() != format) screenTarget = std::make_unique<RenderTexture>(format);
    return *screenTarget;
}

void SetView(const Mat4& viewProjection, const Vec3& cameraPosition, Vec2 targetSize) {
    currentViewProjection = viewProjection;
    builtIns.SetMatrix(kViewProjection, viewProjection);
    builtIns.SetVector(kCameraPosition, {cameraPosition, 1.0f});
    builtIns.SetVector(kTargetSize, {targetSize, 0.0f, 0.0f});
    // Read once per view, so all draws of one camera see the same time.
    builtIns.SetFloat(kTime, Time::SinceSceneLoad());
}

void SetScissor(const std::optional<Rect>& pixels) {
    Enable(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels) return;
    // GL rejects a scissor of negative size, so such sides become 0 and nothing is drawn.
    glScissor(RoundToInt(pixels->x), RoundToInt(pixels->y), std::max(RoundToInt(pixels->width), 0),
              std::max(RoundToInt(pixels->height), 0));
}

void Draw(const Drawable& drawable, const Material& material, const RenderPass& pass, const Properties* overrides,
          Shader* replacement) {
    static std::vector<Name> keywords;
    keywords = material.Keywords();
    // Inserted in its sorted place, which needs the material's keywords to be sorted already.
    if (!pass.keyword.Empty()) keywords.insert(std::ranges::lower_bound(keywords, pass.keyword), pass.keyword);

    builtIns.SetMatrix(kModel, drawable.model);
    builtIns.SetMatrix(kMvp, currentViewProjection * drawable.model);
    Shader& shader = replacement ? *replacement : *material.shader;
    // The neutral values come last, for properties that no other set holds. A replacement shader
    // still gets the material's properties and pass state. If the shader cannot be used, the draw
    // is dropped before any pass state changes.
    if (!shader.Use(keywords, {&builtIns, overrides, &material, &Properties::Globals(), &Neutrals()})) return;
    ApplyState(pass, material, drawable.opaque);
    drawable.mesh->Draw(drawable.positionsFrom, drawable.triangles, pass.reversed);
}

void ClearBound(const std::optional<Color>& color) {
    // glClear obeys the write masks, and the last pass drawn may have left some of them off.
    glColorMask(true, true, true, true);
    glDepthMask(true);
    glStencilMask(0xff);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void DrawCameras(bool screenToo) {
    // Sorted as a copy, since Camera::Main depends on the order of the live list.
    std::vector<Camera*> cameras = Camera::Live();
    // False sorts before true, so a texture camera of order 5 still draws before a screen camera
    // of order -1, which can then show the new texture.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
    // Screen cameras sort last, so if the last one has a target, none draws to the screen and the
    // old picture would stay.
    if (screenToo && (cameras.empty() || cameras.back()->target)) ScreenTarget().Clear(kBlack);
    for (Camera* camera : cameras) {
        const bool wanted = screenToo || (camera->target && !camera->feedsScreenOnly);
        if (wanted) Guarded(camera->GetNode().name, [camera] { camera->Render(); });
    }
}

void ReleaseTargets() {
    screenTarget.reset();
    RenderTexture::EmptyPool();
    Properties::Globals().Clear();
    RetiredTextures::FreeAll();
}

Pass::Pass() {
    // A Blit inside a camera's Render opens a nested pass; only the outermost one counts and is
    // timed, so no time is added twice.
    if (passDepth++ > 0) return;
    ++passCount;
    passBegan = std::chrono::steady_clock::now();
}

Pass::~Pass() {
    if (--passDepth > 0) return;
    passMilliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - passBegan).count();
}

uint64_t Pass::Current() {
    return passDepth > 0 ? passCount : 0;
}

double Pass::TakeElapsed() {
    return std::exchange(passMilliseconds, 0.0);
}

}  // namespace Graphics
