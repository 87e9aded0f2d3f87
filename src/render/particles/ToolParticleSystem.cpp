/*
 * Drives a particle system and those below it as one. Colour and emission go to each system in the
 * list, while position, Play and Stop go to the top one.
 */
#include "render/particles/ToolParticleSystem.h"

#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace {

constexpr int kRestFrames = 10;
constexpr Vec3 kParked{0.0f, -1000.0f, 0.0f};

}  // namespace

ToolParticleSystem::ToolParticleSystem(ParticleSystem& particleSystem, Template<ParticleSystem> prefab)
    : originalPrefab(std::move(prefab)),
      _particleSystem(&particleSystem),
      _subParticlesSystem(particleSystem.GetNode().AllInChildren<ParticleSystem>()) {
    SetPosition(kParked);
}

void ToolParticleSystem::SetPosition(const Vec3& position) {
    _particleSystem->GetNode().SetPosition(position);
}

Vec3 ToolParticleSystem::GetPosition() const {
    return _particleSystem->GetNode().Position();
}

void ToolParticleSystem::Play() {
    _particleSystem->Play();
}

void ToolParticleSystem::Stop() {
    _particleSystem->Stop();
}

bool ToolParticleSystem::isPlaying() const {
    return _particleSystem->IsPlaying();
}

void ToolParticleSystem::SetColor(const Color& color) {
    for (ParticleSystem* system : _subParticlesSystem) {
        system->settings.color = color.WithAlpha(system->settings.color.a);
    }
}

void ToolParticleSystem::Emit(int count) {
    // With a limit of 1, two calls of Emit(1) pass and bring the count to 2; further ones are
    // dropped until ten frames after the second. Dropped calls leave the frame stamp alone, so
    // calling in every frame doesn't prolong the rest.
    if (_emitCount > maxEmitCountPerInterval) {
        if (std::abs(_lastEmitedFrameCount - Time::Frame()) < kRestFrames) return;
        _emitCount = 0;
    }
    _lastEmitedFrameCount = Time::Frame();
    _emitCount += count;
    for (ParticleSystem* system : _subParticlesSystem) {
        system->Emit(count);
    }
}
