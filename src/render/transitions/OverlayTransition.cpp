#include "render/transitions/OverlayTransition.h"

#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/task/Wait.h"

namespace {

constexpr float kStencilAlphaGain = 20.0f;

}  // namespace

void OverlayTransition::OnCreate() {
    if (!startFaded) return;
    Init();
    _renderer->SetEnabled(true);
    _alphaValue = 1.0f;
    SetColor();
}

void OverlayTransition::Init() {
    _renderer = GetNode().Get<Renderer>();
    if (!_renderer) throw std::logic_error("The overlay " + GetNode().name + " has no renderer");
    _matInstance = (_renderer->material ? _renderer->material : Material::Default())->Copy();
    _renderer->material = _matInstance;
}

void OverlayTransition::Tick() {
    if (!_fade) return;
    if (_fadeIn) {
        _alphaValue = _alphaValue < 1.0f ? _alphaValue + fadeInSpeed * Time::Delta() : 1.0f;
    } else {
        _alphaValue = _alphaValue > 0.0f ? _alphaValue - fadeOutSpeed * Time::Delta() : 0.0f;
    }
    SetColor();
    if (_alphaValue != (_fadeIn ? 1.0f : 0.0f)) return;

    _fade = false;
    if (!_fadeIn) _renderer->SetEnabled(false);
    OnTransitionEnd();
}

void OverlayTransition::FadeIn(Delegate<> onTransitionEnd, bool stencilTransition) {
    _stencilTransition = stencilTransition;
    Begin(true, std::move(onTransitionEnd));
}

void OverlayTransition::FadeOut(Delegate<> onTransitionEnd) {
    Begin(false, std::move(onTransitionEnd));
}

void OverlayTransition::Begin(bool fadeIn, Delegate<> onTransitionEnd) {
    _onTransitionEnd = std::move(onTransitionEnd);
    _fadeIn = fadeIn;
    _fade = true;
    _alphaValue = fadeIn ? 0.0f : 1.0f;
    SetColor();
    _renderer->SetEnabled(true);
}

void OverlayTransition::Transition(bool fadeIn) {
    if (fadeIn) {
        FadeIn();
    } else {
        FadeOut();
    }
}

void OverlayTransition::Transition(bool fadeIn, const Color& color, float duration) {
    _color = color;
    (fadeIn ? fadeInSpeed : fadeOutSpeed) = 1.0f / duration;
    Transition(fadeIn);
}

void OverlayTransition::Transition(bool fadeIn, float wait, const Color& color, float time) {
    StartRoutine(TransitionAfter(fadeIn, wait, color, time));
}

Task<> OverlayTransition::TransitionAfter(bool fadeIn, float wait, Color color, float time) {
    co_await Wait::Seconds(wait);
    Transition(fadeIn, color, time);
}

void OverlayTransition::RemoveImmediately() {
    _alphaValue = 0.0f;
    _fade = false;
    SetColor();
    OnTransitionEnd();
}

void OverlayTransition::OnTransitionEnd() {
    const Delegate<> callback = _onTransitionEnd;  // it may start a fade, which overwrites the field
    callback();
    _onTransitionEnd = nullptr;
}

void OverlayTransition::SetColor() {
    if (!_matInstance) Init();
    _matInstance->SetMainColor(_color.WithAlpha(_stencilTransition ? _alphaValue * kStencilAlphaGain : _alphaValue));
}

void OverlayTransition::SetColor(const Color& color) {
    _color = color;
    SetColor();
}

bool OverlayTransition::IsFadedIn() const {
    return _renderer && _renderer->Enabled();
}
