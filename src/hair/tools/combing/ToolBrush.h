#pragma once

#include "hair/tools/combing/CombingTool.h"

// Wider than the comb, and bends a strand only from where it meets it outwards.
class ToolBrush : public CombingTool {
public:
    void Action(const ToolAction& action) override;

    [[nodiscard]] bool IsBrushingHair() const { return _hasDraggedHair; }
    bool BrushFollowMotion(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, Vec2 touchDir, Hair& hair,
                           float deltaTime);
    bool Brush(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, Hair& hair, float deltaTime);

    bool useFollowMotion = true;  // otherwise it takes whatever is near, from any side

protected:
    bool DragStrand(const ToolAction& action, Vec2 touchDir, Hair& hair) override;

private:
    void Hold(Hair& hair, Vec2 motion) const;

    int _touchDownFrames = 0;
};

class ToolBeardBrush : public ToolBrush {};
