#pragma once

#include <vector>

#include "paint/brushes/PaintBrushBase.h"

// Paints with a particle system that is switched on while the brush is pressed.
class PaintParticleBrush : public PaintBrushBase {
public:
    void SetUpBrush() override;
    void ClearBrush() override;
    void StartDraw() override { _firstFrame = true; }
    void PressBrush(const Vec3& position) override;
    void LiftBrush() override { DeActivate(); }
    void StopDraw() override { DeActivate(); }
    void SetGradient(const Gradient& gradient) override;
    void SetSize(float size) override;

    virtual void SetColor(float gradientTime);
    // Each system keeps the alpha that it was made with.
    virtual void SetColor(const Color& color);
    virtual void Activate();
    virtual void DeActivate();

    ParticleSystem* brushParticleSystem = nullptr;
    float baseSpacing = 1.0f;  // in half sizes

protected:
    std::vector<ParticleSystem*> _subParticleSystems;  // the brush's own comes first

private:
    Gradient _currentGradient;
    std::vector<Color> _origSubSystemColors;
    Vec3 _origScale;
};

// A brush whose particles live on and keep painting, as running water does.
class PaintParticleActiveBrush : public PaintParticleBrush {
public:
    [[nodiscard]] bool IsActive() const override;
    void ClearBrush() override;
    bool SetPos(const Vec3& position, PaintDrawMode mode, const UpdateBrushStrokeDelegate& callback) override;
    void Activate() override;
    void DeActivate() override;
};
