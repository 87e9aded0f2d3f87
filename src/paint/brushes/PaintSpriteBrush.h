/*
 * Declares a brush whose node is shown by the press rather than by StartDraw, and whose moves use
 * the base class's spacing test.
 */
#pragma once

#include "paint/brushes/PaintBrushBase.h"

// Stamps a sprite at every move.
class PaintSpriteBrush : public PaintBrushBase {
public:
    void SetUpBrush() override;
    void StartDraw() override { _firstFrame = true; }
    void PressBrush(const Vec3& position) override;
    void LiftBrush() override;
    // LiftBrush and ClearBrush are what hide the node.
    void StopDraw() override {}
    void SetGradient(const Gradient& gradient) override;
    void SetSize(float size) override;

    SpriteRenderer* brushSpriteRenderer = nullptr;

private:
    Vec3 _origScale;
    Color _origColor;
};
