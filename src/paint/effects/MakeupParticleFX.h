#pragma once

#include "core/update/MasterBehaviour.h"
#include "engine/math/Color.h"
#include "paint/PaintTypes.h"

class MakeupEffectManager;
class STTouch;

enum class MakeupParticleFXEmissionType {
    None,
    Play,  // the update system runs and follows the finger
    Emit,  // one particle at a time
};

// One particle, drawn from ranges.
struct ParticleEmitParameters {
    void Set(const Vec3& at, Vec2 randomPositionMinMax, Vec2 rotationMinMax, Vec2 sizeMinMax, Vec2 randomVelocityMinMax,
             Vec2 touchVelocity);

    Vec3 position;
    float rotation = 0.0f;
    float size = 0.0f;
    Vec3 velocity;
};

// A particle system that may be absent.
struct MakeupParticleFXSystem {
    void Init() const { Stop(); }
    [[nodiscard]] bool HasParticleSystem() const { return particleSystem != nullptr; }
    void Play(const Vec3& position, bool forceReplay) const;
    void Emit(const ParticleEmitParameters& emissionParameters) const;
    void Stop() const;
    void SetColor(const Color& color) const;

    ParticleSystem* particleSystem = nullptr;
    float alphaMultiplier = 1.0f;
};

// The particles of a tool that rubs the face: a burst at each end of the stroke, and a stream in between.
class MakeupParticleFX : public MasterBehaviour {
public:
    using MasterBehaviour::Init;
    virtual void Init(MakeupEffectManager& effectManager);
    virtual void OnStart(const STTouch& touch);
    virtual void OnUpdate(const STTouch& touch);
    virtual void OnEnd(const STTouch& touch);
    virtual void SetColor(const Color& color);
    [[nodiscard]] static Vec3 GetInteractionPosition(const STTouch& touch);

    MakeupParticleFXSystem startParticles;
    MakeupParticleFXSystem updateParticles;
    MakeupParticleFXSystem endParticles;
    MakeupParticleFXType effectType = MakeupParticleFXType::None;
    MakeupParticleFXEmissionType emissionType = MakeupParticleFXEmissionType::None;
    float minEmitTime = 0.1f;
    bool setColor = true;
    bool inheritTouchVelocity = false;
    float touchVelocityMultiplier = 1.0f;
    Vec2 randomPositionMinMax;
    Vec2 sizeMinMax;
    Vec2 rotationMinMax;
    Vec2 velocityMinMax;

protected:
    using MasterBehaviour::OnStart;

private:
    float _lastTimeEmit = 0.0f;
};
