#pragma once

#include <optional>

#include "hair/tools/HairTool.h"

class AnimationCurveManager;

// What comb and brush share: they drag the strands under the finger along, and afro strands push their neighbours.
class CombingTool : public HairTool {
public:
    void Init() override;
    void ActionStart(STTouch* touch, float deltaTime) override;
    void ActionMainThread(const ToolAction& action) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;

    // `threshold` is the distance from the finger at which a point no longer follows it.
    void BrushAfro(Hair& hair, Vec2 mp, float movementFactor, float threshold, Vec2 localTouchPos);
    static void BrushStraight(Hair& hair, Vec2 mp, float movementFactor, float threshold);

protected:
    // Offers the stroke to every strand and clears the blobs under it. True when one was dragged.
    bool DragStrands(const ToolAction& action, int mostExtraRelaxFrames);
    // `touchDir` points back along the stroke.
    virtual bool DragStrand(const ToolAction& action, Vec2 touchDir, Hair& hair) = 0;

    // Measures the points from the root on until one is caught, and gives the threshold to drag the strand with.
    // A free strand is caught within `catchRadius`; a held one is kept, even behind the finger, within `holdRadius`.
    static std::optional<float> FindGrab(Hair& hair, Vec2 touch, Vec2 touchDir, float catchRadius, float holdRadius);
    // The point, other than the root, that was nearest when last measured.
    static size_t NearestMeasuredPoint(const Hair& hair);
    // It sinks only once the finger is out of its way.
    static void Release(Hair& hair, float holdRadius);
    // Drags it by its type, with the unevenness of the comb curve.
    void Drag(Hair& hair, Vec2 touch, Vec2 motion, float threshold, float deltaTime);
    void RelaxLater(Hair& hair) const;
    [[nodiscard]] float MovementFactor(const Hair& hair) const;

    Vec2 _prevTouchDir;
    bool _hasDraggedHair = false;  // in this stroke

private:
    void MarkNeighbours(const Hair& hair, float side, float strength);
    void PushMarkedNeighbours();

    const AnimationCurveManager* _curves = nullptr;
    Vec3 _touchWorldPos;
    Vec3 _prevTouchWorldPos;
    int _neighborHairsToProcess = 0;
    int _extraFramesGoDownBasedOnTouch = 0;
};
