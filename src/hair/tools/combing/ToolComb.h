#pragma once

#include "hair/tools/combing/CombingTool.h"

// Catches the strands just ahead of the finger and pulls the whole of each along.
class ToolComb : public CombingTool {
public:
    void ActionStart(STTouch* touch, float deltaTime) override;
    void Action(const ToolAction& action) override;

    [[nodiscard]] bool IsCombingHair() const { return _hasDraggedHair; }
    bool CombHack(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, Vec2 touchDir, Hair& hair, float deltaTime);

protected:
    bool DragStrand(const ToolAction& action, Vec2 touchDir, Hair& hair) override {
        return CombHack(action.touchWorldPos, action.prevTouchWorldPos, touchDir, hair, action.deltaTime);
    }
};
