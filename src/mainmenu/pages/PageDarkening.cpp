/*
 * Fades a dark overlay by changing its tint's alpha on each tick while a flip state is set, then
 * hides the overlay.
 */
#include "mainmenu/pages/PageDarkening.h"

#include "engine/base/Time.h"
#include "engine/gfx/Renderer.h"

void PageDarkening::StartFade(FlipPageState state, float fadeTime) {
    _state = state;
    _fadeTimeTotal = fadeTime;
    _currentFadeTime = 0.0f;
    // The starting alpha is set before the renderer goes on, so the last fade's value does not
    // show.
    Apply();
    meshRenderer->SetEnabled(true);
}

void PageDarkening::Tick() {
    if (_state == FlipPageState::None) return;
    // Progress, not seconds: 0.1 of a 0.5 second fade adds 0.2.
    _currentFadeTime += Time::Delta() / _fadeTimeTotal;
    Apply();
    if (_currentFadeTime > 1.0f) EndFade();
}

void PageDarkening::Apply() const {
    meshRenderer->tint.a = _state == FlipPageState::Next
                               ? Lerp(maxAlphaValue, 0.0f, fadeNextPageCurve.Evaluate(_currentFadeTime))
                               : Lerp(0.0f, maxAlphaValue, fadePreviousPageCurve.Evaluate(_currentFadeTime));
}

void PageDarkening::EndFade() {
    _state = FlipPageState::None;
    meshRenderer->SetEnabled(false);
}
