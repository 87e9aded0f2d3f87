#pragma once

#include "hair/tools/HairTool.h"

// Hooks the strands that the finger passes and stretches them after it. One that is pulled past its tip slips out and
// springs back; those still hooked at the lift stay gathered.
class ToolBand : public HairTool {
public:
    void Action(const ToolAction& action) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;

    static void Band(const Vec3& touchWorldPos, Hair& hair, float deltaTime, float time);
};
