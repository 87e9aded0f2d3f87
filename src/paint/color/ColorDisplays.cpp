/*
 * Polls the colour manager in every tick and writes the first colour of a slot's gradient into
 * materials. One class sets it at once, while the other fades to it and puts the old colour back
 * in Unsetup.
 */
#include "paint/color/ColorDisplays.h"

#include "core/game/Game.h"
#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"

namespace {

const Name kRecolorColor = "_RecolorColor";
constexpr float kRecolorRate = 8.0f;

}  // namespace

void ColorPickerMaterialSetter::Tick() {
    const Color color = Game::Instance()->colorManager->GetActiveColor(colorPicker);
    for (Renderer* renderer : renderers) {
        renderer->OwnMaterial().SetMainColor(color);
    }
}

void ToolRecoloring::Setup() {
    _initColor = recoloringMaterial->GetColor(kRecolorColor);
}

void ToolRecoloring::Tick() {
    std::shared_ptr<const Gradient> active = Game::Instance()->colorManager->GetActiveGradient(colorPicker);
    // Compares pointers, so choosing an equal colour again also restarts the fade.
    if (active != _selectedGradient) {
        _selectedGradient = std::move(active);
        _recolorT = 0.0f;
        // Starts from the colour now shown, so a change in mid-fade does not jump.
        _currentColor = _colorLerp;
        _targetColor = _selectedGradient->Evaluate(0.0f);
    }
    // At a rate of 8, the fade takes an eighth of a second.
    _recolorT = std::min(_recolorT + kRecolorRate * Time::Delta(), 1.0f);
    _colorLerp = Lerp(_currentColor, _targetColor, _recolorT);
    recoloringMaterial->SetColor(kRecolorColor, _colorLerp);
}

void ToolRecoloring::Unsetup() {
    if (_initColor) recoloringMaterial->SetColor(kRecolorColor, *_initColor);
}
