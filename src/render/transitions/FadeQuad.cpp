#include "render/transitions/FadeQuad.h"

#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/task/Wait.h"

namespace {

constexpr float kDuration = 0.82f;
constexpr float kLongestStep = 1.0f / 15.0f;

}  // namespace

void FadeQuad::OnCreate() {
    _instance = this;
    material = (material ? material : Material::Default())->Copy();
    Ref(GetNode().Get<Camera>())->afterRender.Add(this, &FadeQuad::Draw);
}

void FadeQuad::Draw() {
    if (_draw && IsLive()) Graphics::DrawFullScreen(*material);
}

float FadeQuad::FadeInColor(const Color& color, bool stopDrawAfterFade) {
    lastFadeColor = color;
    return StartFade(color.WithAlpha(0.0f), color, stopDrawAfterFade);
}

float FadeQuad::FadeOutColor(const Color& color, bool stopDrawAfterFade, bool /*fromCurrentColor*/) {
    return StartFade(color, (IsFading() ? GetCurrentColor() : color).WithAlpha(0.0f), stopDrawAfterFade);
}

void FadeQuad::SetColor(const Color& color) {
    _draw = true;
    material->SetMainColor(color);
}

Color FadeQuad::GetCurrentColor() const {
    return material->MainColor();
}

float FadeQuad::StartFade(const Color& from, const Color& to, bool stopDrawAfterFade) {
    _fade.Cancel();
    _fade = StartRoutine(Fade(from, to, stopDrawAfterFade));
    return kDuration;
}

Task<> FadeQuad::Fade(Color from, Color to, bool stopDrawAfterFade) {
    SetColor(from);
    // The first frames of a scene are long ones.
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    for (float time = 0.0f; time < kDuration; time += std::min(Time::Delta(), kLongestStep)) {
        material->SetMainColor(Lerp(from, to, fadeCurve.Evaluate(time / kDuration)));
        co_await Wait::NextFrame();
    }
    material->SetMainColor(to);
    _fade = {};
    _draw = !stopDrawAfterFade;
    onFinishFading();
}
