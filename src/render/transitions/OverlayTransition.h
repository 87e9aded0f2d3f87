#pragma once

#include <memory>

#include "core/update/MasterBehaviour.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"

// The tinted sheet that covers the screen between scenes. Fading in covers; fading out reveals.
// Its node's renderer is the sheet.
class OverlayTransition : public MasterBehaviour {
public:
    void Init() override;
    void Tick() override;

    // Both start from their beginning, whatever was going on. A fade that an end callback starts must not have an end
    // callback of its own: that would be forgotten.
    // In a stencil transition the sheet is opaque almost at once, and a StencilOverlay cuts a hole in it.
    void FadeIn(Delegate<> onTransitionEnd = {}, bool stencilTransition = false);
    void FadeOut(Delegate<> onTransitionEnd = {});
    void Transition(bool fadeIn);
    // The colour and that direction's speed stay for later fades.
    void Transition(bool fadeIn, const Color& color, float duration);
    void Transition(bool fadeIn, float wait, const Color& color, float time);
    void RemoveImmediately();
    void OnTransitionEnd();

    void SetColor();
    // Its alpha is not used.
    void SetColor(const Color& color);

    [[nodiscard]] bool IsFading() const { return _alphaValue > 0.0f && _alphaValue < 1.0f; }
    // True from the start of any fade until a fade-out has ended.
    [[nodiscard]] bool IsFadedIn() const;
    // May be beyond 0..1 for one tick.
    [[nodiscard]] float progress() const { return _alphaValue; }

    float fadeInSpeed = 2.0f;  // alpha a second
    float fadeOutSpeed = 2.0f;
    bool startFaded = true;

protected:
    void OnCreate() override;

private:
    void Begin(bool fadeIn, Delegate<> onTransitionEnd);
    Task<> TransitionAfter(bool fadeIn, float wait, Color color, float time);

    bool _fadeIn = false;
    bool _fade = false;
    float _alphaValue = 0.0f;
    Color _color;
    Renderer* _renderer = nullptr;
    Delegate<> _onTransitionEnd;
    bool _stencilTransition = false;
    std::shared_ptr<Material> _matInstance;
};
