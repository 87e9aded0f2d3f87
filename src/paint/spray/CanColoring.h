#pragma once

#include <vector>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Curve.h"
#include "paint/color/ColorManager.h"
#include "paint/color/ColorStripes.h"

class ToolGUIColouring;

// Shows a slot's gradient on the cans as it would lie on hair, with the root at the top.
class CanColoring : public MasterBehaviour {
public:
    void Setup() override;
    void Tick() override;
    void SetToFromEvalColors();

    ColorPicker colorPicker = ColorPicker::Hair;
    std::vector<ToolGUIColouring*> cans;
    Curve brightenCurve;  // from the bottom of a can to its top

private:
    ColorStripes _colors;
    ColorStripes _fromColors;
    ColorStripes _toColors;
    float _animateColorTime = 1.0f;  // runs down to 0
    std::shared_ptr<const Gradient> _selectedGradient;
};

// Writes each vertex's height within these renderers, from 0 to 1, into the v of its second UV, and then goes.
class TransferCanHeightToUV : public Component {
public:
    std::vector<MeshRenderer*> renderers;

protected:
    void OnCreate() override;
};
