/*
 * Draws meshes flat on the screen in pixels, and folds a graphic's colour, shade and group alpha
 * into one tint. DrawFlat relies on the view that SetPixelView sets.
 */
#include "engine/ui/Graphic.h"

#include "engine/app/Screen.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"

namespace Ui {
namespace {

const Name kRed = "red";
const Name kGreen = "green";
const Name kBlue = "blue";
const Name kAlpha = "alpha";
const Name kTint = "_Tint";
const Name kMainTex = "_MainTex";

}  // namespace

void Graphic::Animate(Name property, float value) {
    if (property == kRed) color.r = value;
    if (property == kGreen) color.g = value;
    if (property == kBlue) color.b = value;
    if (property == kAlpha) color.a = value;
}

void Graphic::Paint(Mesh& mesh, const std::shared_ptr<Texture>& texture, const Mat4& toScreen, float groupAlpha) const {
    const Color tint = color * shade * kWhite.WithAlpha(groupAlpha);
    if (tint.a > 0.0f) DrawFlat(mesh, texture, toScreen, tint);
}

void SetPixelView() {
    const Vec2 size = Screen::Size();
    // Maps pixels to the range -1 to 1: on a screen 1000 wide, x 750 becomes 750 * 0.002 - 1 =
    // 0.5.
    Graphics::SetView(ComposeMatrix({-1.0f, -1.0f, 0.0f}, {}, {2.0f / size, 0.0f}), {}, size);
}

void DrawFlat(Mesh& mesh, const std::shared_ptr<Texture>& texture, const Mat4& toScreen, const Color& tint) {
    static Properties overrides;
    overrides.SetColor(kTint, tint);
    if (texture) overrides.SetTexture(kMainTex, texture);
    Graphics::Draw({.mesh = &mesh, .model = toScreen}, *Material::Default(), {.depthTest = Compare::Always},
                   &overrides);
    // The overrides are shared by all calls, so a texture left in them would show up on the next
    // untextured draw.
    overrides.Clear();
}

}  // namespace Ui
