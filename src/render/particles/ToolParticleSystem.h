#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"

// The particles of a tool at work: a system and those below it, kept from flooding the screen.
class ToolParticleSystem {
public:
    ToolParticleSystem(ParticleSystem& particleSystem, Template<ParticleSystem> prefab);

    void SetPosition(const Vec3& position);
    [[nodiscard]] Vec3 GetPosition() const;
    void Play();
    void Stop();
    [[nodiscard]] bool isPlaying() const;
    // Each system keeps its own alpha.
    void SetColor(const Color& color);
    // After more than `maxEmitCountPerInterval` particles it rests for ten frames.
    void Emit(int count);

    const Template<ParticleSystem> originalPrefab;
    int maxEmitCountPerInterval = 1;

private:
    Ref<ParticleSystem> _particleSystem;
    std::vector<ParticleSystem*> _subParticlesSystem;
    int _lastEmitedFrameCount = -1;
    int _emitCount = 0;
};
