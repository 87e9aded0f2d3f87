#pragma once

#include "hair/tools/HairTool.h"

// A styling iron. It winds a strand out of its old type, switches it, and lets the new type grow for as long as the
// strand's length allows; then the strand bounces.
class ToolCurlStraightenFrizz : public HairTool {
public:
    void Action(const ToolAction& action) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;
    // The strand has just popped into the iron's type.
    virtual void OnHairPop(Hair& /*hair*/) {}

    // Both are true while the strand is still changing.
    bool DoAction(const Vec3& touchWorldPos, Hair& hair, float deltaTime);
    bool UpdateHairFactor(Hair& hair, float deltaTime);

    HairTypeEnum hairTypeTarget = HairTypeEnum::Straight;
    float hairFactorTarget = 0.0f;  // where the winding ends; 0 unless the target type pops
    float transitionSpeed = 1.0f;

private:
    void Wind(Hair& hair, float deltaTime);
    // False once it can take no more.
    bool Tighten(Hair& hair, float deltaTime) const;

    bool _bouncedHair = false;
};

class ToolCurl : public ToolCurlStraightenFrizz {};
class ToolStraighten : public ToolCurlStraightenFrizz {};
class ToolFrizz : public ToolCurlStraightenFrizz {};

class ToolAfro : public ToolCurlStraightenFrizz {
public:
    void Init() override;
};
