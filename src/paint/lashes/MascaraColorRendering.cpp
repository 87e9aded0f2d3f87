/*
 * Spreads a newly picked lash colour over the stripes of the mascara renderers. The first stripe
 * takes it at once, and for about a second the others ease towards it at rates read from a curve;
 * picking another colour restarts the flow.
 */
#include "paint/lashes/MascaraColorRendering.h"

#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "paint/color/ColorManager.h"

namespace {

constexpr float kFlowSeconds = 1.0f;

}  // namespace

void MascaraColorRendering::Setup() {
    for (Renderer* renderer : colorRenderers) {
        renderer->OwnMaterial().SetMainColor(kWhite);
    }
    Tick();
}

void MascaraColorRendering::Tick() {
    const Game& game = *Game::Instance();
    const float deltaTime = Time::Delta();
    const Color active = game.colorManager->GetActiveColor(ColorPicker::EyeLashes);
    if (active != _activeColor) {
        _colors[0] = _activeColor = active;
        // This frame's time is added because it is taken off again just below, which leaves the
        // full second.
        _animateColorTime = kFlowSeconds + deltaTime;
    }
    if (_animateColorTime <= 0.0f) return;

    _animateColorTime -= deltaTime;
    const Curve& transference = game.curveManager->colorInCansTransferenceCurve;
    for (size_t i = 1; i < _colors.size(); ++i) {
        _colors[i] = Lerp(_colors[i], active, deltaTime * transference.Evaluate(float(i) / float(_colors.size() - 1)));
    }
    for (Renderer* renderer : colorRenderers) {
        ShowStripes(renderer->OwnMaterial(), _colors);
    }
}
