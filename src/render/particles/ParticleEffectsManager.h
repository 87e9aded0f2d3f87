#pragma once

#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "render/particles/ParticleFx.h"
#include "render/particles/ToolParticleSystem.h"

class MakeupEffectManager;

// The salon's pooled one-shot effects, and the particles that its tools share. The salon's root sets it up.
class ParticleEffectsManager : public Component {
public:
    void Setup(Node* transform);
    void Unsetup();

    void ParticleFx(EffectType fxType, const Vec3& position, bool forcePlay = false);
    void Emit(EffectType fxType, const Vec3& position, int count);
    // The colour, and the size as a factor, stay for later emissions of that effect.
    void Emit(EffectType fxType, const Vec3& position, int count, const Color& color, float size);

    // One for each template, which lasts as long as the scene. Null for an empty template.
    ToolParticleSystem* InstantiateToolParticles(const Template<ParticleSystem>& particlePrefab);
    // A system of the caller's own, parked out of sight and kept until Unsetup.
    ParticleSystem& Instantiate(const Template<ParticleSystem>& particle);
    // Where the main camera's line of sight through that point meets z = -0.4.
    [[nodiscard]] Vec3 WorldPositionToParticlePlane(const Vec3& worldPos) const;

    Ref<Camera> mainCamera;                // the salon's main camera from Setup on, unless one was given before
    std::vector<::ParticleFx> particleFx;  // in the order of EffectType
    Template<MakeupEffectManager> makeupEffectManagerPrefab;
    MakeupEffectManager* makeupEffectManager = nullptr;  // made by Setup

private:
    std::vector<Ref<ParticleSystem>> _particleGOs;
    std::vector<std::unique_ptr<ToolParticleSystem>> _toolParticles;
    Ref<Node> _transform;
};
