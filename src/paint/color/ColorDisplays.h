#pragma once

#include <vector>

#include "core/update/MasterBehaviour.h"
#include "paint/color/ColorManager.h"

// Keeps "_Color" of some renderers at a slot's colour.
class ColorPickerMaterialSetter : public MasterBehaviour {
public:
    void Tick() override;

    ColorPicker colorPicker = ColorPicker::Makeup;
    std::vector<Renderer*> renderers;
};

// Fades "_RecolorColor" of a shared material to a slot's colour, and leaves the material as it found it.
class ToolRecoloring : public MasterBehaviour {
public:
    void Setup() override;
    void Tick() override;
    void Unsetup() override;

    ColorPicker colorPicker = ColorPicker::None;
    std::shared_ptr<Material> recoloringMaterial;

private:
    std::shared_ptr<const Gradient> _selectedGradient;
    Color32 _colorLerp;
    Color32 _currentColor;
    Color32 _targetColor;
    std::optional<Color> _initColor;
    float _recolorT = 0.0f;
};
