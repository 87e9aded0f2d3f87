#pragma once

#include <vector>

#include "core/update/MasterBehaviour.h"
#include "paint/color/ColorStripes.h"

// Lets a new lash colour flow up the mascara.
class MascaraColorRendering : public MasterBehaviour {
public:
    void Setup() override;
    void Tick() override;

    std::vector<Renderer*> colorRenderers;

private:
    Color _activeColor;
    ColorStripes _colors;
    float _animateColorTime = 0.0f;
};
