#pragma once

#include <memory>
#include <vector>

#include "engine/math/Curve.h"
#include "paint/brushes/PaintParticleBrush.h"

class PaintManager;

// Drops of water that pick up the make-up they run through and carry it down the face. Each drop's colour is its
// particle's custom data.
class WaterdroppletsMakeupPickupBrush : public PaintParticleActiveBrush {
public:
    void Tick() override;
    void LateTick() override;

    void SetUpBrush() override;
    bool SetPos(const Vec3& position, PaintDrawMode mode, const UpdateBrushStrokeDelegate& callback) override;
    void Activate() override;
    void DeActivate() override;
    virtual void ColorParticlesFormTexture(ParticleSystem& system, Texture& texture);

    PaintManager* paintManager = nullptr;
    std::vector<ParticleSystem*> extraParticleSystems;
    // Multipliers over the seconds for which it has been emitting.
    Curve lifeTimeCurve = Curve::Constant(1.0f);
    Curve emmisionCurve = Curve::Constant(1.0f);
    Curve sizeCurve = Curve::Constant(1.0f);
    bool sampleMakeup = false;

private:
    void FollowCurves();

    std::shared_ptr<Texture> _makeUpTexture;  // as it was at the press
    Vec2 _origStartLifeTime;
    Vec2 _origStartSize;
    float _origEmisionMultiplier = 0.0f;
    float _lifeTime = 0.0f;
    bool _usedThisFrame = false;
};
