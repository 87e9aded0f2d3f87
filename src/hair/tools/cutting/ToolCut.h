#pragma once

#include "hair/tools/HairTool.h"
#include "hair/tools/cutting/CutReaction.h"

// The scissors. They cut under the finger where it lands, and after that wherever its path crosses a strand.
class ToolCut : public HairTool {
public:
    void Select(bool playerSelected) override;
    void Deselect() override;
    void ActionStart(STTouch* touch, float deltaTime) override;
    void Action(const ToolAction& action) override;
    void ActionMainThread(const ToolAction& action) override;

    void TriggerCutReaction(const Vec3& worldPos, float probebility, bool reactToBead, float delay) {
        _reaction.Schedule(worldPos, probebility, reactToBead, delay);
    }

    // Every tool that cuts calls this first in its step: only so many pieces may fall in one.
    static void ResetCutoffs();
    static bool Cut(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, float deltaTime, Hair& hair,
                    bool ignoreIntersection);
    // Segments that only touch, or lie on one line, do not cross.
    static bool SegmentsIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
    // Its sign tells on which side of the line through the first two points the third lies.
    static float Direction(Vec2 pi, Vec2 pj, Vec2 pk);

    static inline int cutoffs = 0;

private:
    static void DropPiece(Hair& hair, const Vec3& velocity, int index);

    static inline int _maxCutoffs = 0;
    CutReaction _reaction;
    bool _didIgnoreIntersection = false;
};
