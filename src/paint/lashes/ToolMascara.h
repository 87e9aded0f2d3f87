#pragma once

#include "character/animation/AnimationTypes.h"
#include "paint/PaintTypes.h"
#include "paint/color/ColorManager.h"
#include "paint/lashes/Eyelash.h"
#include "salon/tools/Tool.h"
#include "salon/tools/ToolGUI.h"

class MakeupParticleFX;

// Colours, lengthens or shortens the lash under the finger. A stroke holds one lash at a time.
class ToolMascara : public Tool {
public:
    using MascaraToolType = ::MascaraToolType;

    void ActionStart(STTouch* touch, float deltaTime) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;
    void ActionMainThread(const ToolAction& action) override;

    // Both are false when there was nothing in reach to work on.
    bool Paint(Eyelash& eyelash, const STTouch& touch);
    bool Grow(const STTouch& touch);
    // The stroke then does nothing more.
    void ReleaseEyeLash();
    [[nodiscard]] Eyelash::EyelashDir GetCurrentEyeLashDir() const;

    MascaraToolType mascaraToolType = MascaraToolType::None;
    ColorPicker colorPicker = ColorPicker::EyeLashes;
    float growWipeMultiplier = 1.0f;
    Curve eyelashGrowEffectByTimeCurve;  // over the seconds spent on a joint
    Curve colorRangeCurve;               // over the distance, as a fraction of the reach
    CharacterInteractionAreaType interactionArea = CharacterInteractionAreaType::EyeLashesMascara;
    MakeupParticleFXType particleEffectType = MakeupParticleFXType::Mascara;

private:
    [[nodiscard]] Eyelash* EyelashNear(const STTouch& touch) const;
    void ChooseEyelash(const STTouch& touch);
    void DropEyelash();
    bool WorkOnEyelash(const STTouch& touch);
    [[nodiscard]] MakeupParticleFX* Effect() const;
    void UpdateEffect(const STTouch& touch);
    void UpdateInteractionArea(STTouch& touch);
    void EndInteractionArea(STTouch& touch);

    bool _interactionAreaActive = false;
    bool _particleEffectActive = false;
    Eyelash* _closestEyelash = nullptr;
    EyelashJoint* _closestEyelashJoint = nullptr;
    bool _eyelashReleased = false;
};

class ToolGUIEyelashMascara : public ToolGUI {};
class ToolGUIEyelashMascaraGrow : public ToolGUI {};
class ToolGUIEyelashMascaraWipe : public ToolGUI {};
