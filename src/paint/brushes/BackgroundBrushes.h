#pragma once

#include "paint/brushes/PaintParticleLineBrush.h"

class PaintManager;

// A line brush that takes its colours from a picture behind it: the dabs only say where that picture shows.
class PaintTexureBrush : public PaintParticleLineBrush {
public:
    void SetUpBrush() override;
    void PressBrush(const Vec3& position) override;
    void LiftBrush() override;
    void StopDraw() override;
    void SetGradient(const Gradient& /*gradient*/) override {}
    void SetSize(float size) override;

    PaintManager* paintManager = nullptr;
    Node* backgroundObject = nullptr;
    Renderer* backgroundRenderer = nullptr;
};

// Paints on the other side of the face. The paint cameras stand at x = 0 for its sake.
class PaintMirrorBrush : public PaintTexureBrush {
public:
    void PressBrush(const Vec3& position) override;
    bool SetPos(const Vec3& position, PaintDrawMode mode, const UpdateBrushStrokeDelegate& callback) override;
};

// Drags the picture behind it a little way along the stroke, one dab at a time.
class PaintSmudgeBrush : public PaintParticleLineBrush {
public:
    using PaintParticleLineBrush::SetColor;

    void SetUpBrush() override;
    void PressBrush(const Vec3& position) override;
    bool SetPos(const Vec3& position, PaintDrawMode mode, const UpdateBrushStrokeDelegate& callback) override;
    void StopDraw() override;
    void SetGradient(const Gradient& /*gradient*/) override {}
    void SetSize(float size) override;
    void SetColor(const Color& color) override;

    PaintManager* paintManager = nullptr;
    Node* smudgeBackground = nullptr;
    Renderer* sumdgeBackgroundRenderer = nullptr;
};
