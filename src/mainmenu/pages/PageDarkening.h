#pragma once

#include "core/update/MasterBehaviour.h"
#include "engine/math/Curve.h"
#include "mainmenu/book/BookTypes.h"

// The shadow that a turning leaf casts on the still page.
class PageDarkening : public MasterBehaviour {
public:
    void Setup() override { EndFade(); }
    void Tick() override;
    // It lifts as a leaf leaves, and gathers as one comes back.
    void StartFade(FlipPageState state, float fadeTime);

    Renderer* meshRenderer = nullptr;
    Curve fadeNextPageCurve;
    Curve fadePreviousPageCurve;
    float maxAlphaValue = 0.4f;

private:
    void Apply() const;
    void EndFade();

    FlipPageState _state = FlipPageState::None;
    float _fadeTimeTotal = 0.0f;
    float _currentFadeTime = 0.0f;  // 0..1
};
