/*
 * Makes the copies of one effect in Setup and reuses them from then on. Play takes them in turn,
 * while Emit uses the copy that it is told.
 */
#include "render/particles/ParticleFx.h"

#include "engine/particles/ParticleSystem.h"

void ParticleFx::Setup() {
    _pool.clear();
    for (int i = 0; i < poolAmount; ++i) {
        _pool.emplace_back(&prefab.Instantiate());
    }
    _originalStartSize = _pool.at(0)->settings.size;
}

void ParticleFx::Play(const Vec3& position, bool forcePlay) {
    ++_timesCalledThisFrame;
    // Steps before use, so three copies play in the order 1, 2, 0.
    _index = (_index + 1) % int(_pool.size());
    ParticleSystem& system = Nearest(_index);
    system.GetNode().SetPosition(position);
    if (forcePlay || !system.IsPlaying()) system.Play();
}

void ParticleFx::Emit(const Vec3& position, int count, int poolIndex) {
    ParticleSystem& system = Nearest(poolIndex);
    system.GetNode().SetPosition(position);
    system.Emit(count);
}

void ParticleFx::Emit(const Vec3& position, int count, const Color& color, float size) {
    ParticleSettings& settings = Nearest(0).settings;
    settings.color = color;
    // Scaled from the size at Setup, so factors don't pile up: 2 and then 2 again gives twice the
    // size, not four times.
    settings.size = _originalStartSize * size;
    Emit(position, count);
}

void ParticleFx::Emit(const EmitOverrides& emitParameters, int count, int poolIndex) {
    Nearest(poolIndex).Emit(count, emitParameters);
}

void ParticleFx::StopPool() {
    for (const auto& system : _pool) {
        system->Stop();
    }
}

ParticleSystem& ParticleFx::Nearest(int poolIndex) const {
    // An index past the pool falls to its nearest end: 5 among three copies gives copy 2.
    return *_pool.at(size_t(Clamp(poolIndex, 0, int(_pool.size()) - 1)));
}
