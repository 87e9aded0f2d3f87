#pragma once

#include "core/update/SubComponent.h"
#include "engine/math/Math.h"

// Moves the light as the strip scrolls. Shaders read it from the global vectors "kw2_lightPosition" and
// "kw2_shadowOffset", whose z is the shadow's strength.
class LightManager : public SubComponent {
public:
    void Tick() override;

    Node* lightTrans = nullptr;
    Vec3 shadowOffset;

private:
    [[nodiscard]] float ShadowStrength();

    bool _applyShadowOffsetFix = true;
};
