/*
 * Shows particles at the place a make-up touch works on, with separate systems for its start, its
 * course and its end. OnStart, OnUpdate and OnEnd follow the touch, and emissionType decides
 * whether the middle system plays on or emits single particles with random values. A slot without
 * a particle system does nothing.
 */
#include "paint/effects/MakeupParticleFX.h"

#include "core/touch/STTouch.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "paint/tools/ToolMakeUp.h"

namespace {

constexpr float kDistanceFromFace = 0.1f;

float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

// The z stays 0, so positions and velocities spread only across x and y.
Vec3 InDisc(Vec2 radiusRange) {
    const float radius = Within(radiusRange);
    return {Random::InsideUnitCircle() * radius, 0.0f};
}

}  // namespace

void ParticleEmitParameters::Set(const Vec3& at, Vec2 randomPositionMinMax, Vec2 rotationMinMax, Vec2 sizeMinMax,
                                 Vec2 randomVelocityMinMax, Vec2 touchVelocity) {
    position = at + InDisc(randomPositionMinMax);
    rotation = Within(rotationMinMax);
    size = Within(sizeMinMax);
    velocity = InDisc(randomVelocityMinMax) + Vec3(touchVelocity, 0.0f);
}

// Without forceReplay a system that is already emitting is only moved, so calling this every frame
// doesn't restart it.
void MakeupParticleFXSystem::Play(const Vec3& position, bool forceReplay) const {
    if (!particleSystem) return;
    particleSystem->GetNode().SetPosition(position);
    if (forceReplay || !particleSystem->IsEmitting()) particleSystem->Play();
}

void MakeupParticleFXSystem::Emit(const ParticleEmitParameters& emissionParameters) const {
    if (!particleSystem) return;
    particleSystem->Emit(1, {.position = emissionParameters.position,
                             .velocity = emissionParameters.velocity,
                             .size = emissionParameters.size,
                             .rotation = emissionParameters.rotation});
}

void MakeupParticleFXSystem::Stop() const {
    if (particleSystem) particleSystem->Stop();
}

void MakeupParticleFXSystem::SetColor(const Color& color) const {
    // The multiplier scales the colour's own alpha: 0.5 with a multiplier of 0.4 gives 0.2.
    if (particleSystem) particleSystem->settings.color = color.WithAlpha(color.a * alphaMultiplier);
}

void MakeupParticleFX::Init(MakeupEffectManager&) {
    startParticles.Init();
    updateParticles.Init();
    endParticles.Init();
}

void MakeupParticleFX::OnStart(const STTouch& touch) {
    if (startParticles.HasParticleSystem()) startParticles.Play(GetInteractionPosition(touch), true);
}

void MakeupParticleFX::OnUpdate(const STTouch& touch) {
    if (!updateParticles.HasParticleSystem()) return;
    if (emissionType == MakeupParticleFXEmissionType::Play) updateParticles.Play(GetInteractionPosition(touch), false);
    // One call emits one particle at most, and only when more than minEmitTime has passed since
    // the last, so a long frame isn't made up for.
    if (emissionType != MakeupParticleFXEmissionType::Emit || Time::Now() <= _lastTimeEmit + minEmitTime) return;

    // Previous minus current points against the movement, so with a positive multiplier the
    // particles trail behind. Dividing by the screen makes it independent of resolution: a move of
    // 54 across a width of 1080 gives -0.05.
    const Vec2 touchVelocity = inheritTouchVelocity
                                   ? (touch.PrevPosition - touch.Position) / Screen::Size() * touchVelocityMultiplier
                                   : Vec2();
    ParticleEmitParameters particle;
    particle.Set(GetInteractionPosition(touch), randomPositionMinMax, rotationMinMax, sizeMinMax, velocityMinMax,
                 touchVelocity);
    updateParticles.Emit(particle);
    _lastTimeEmit = Time::Now();
}

void MakeupParticleFX::OnEnd(const STTouch& touch) {
    // Single particles need no stop, since nothing more is emitted once OnUpdate is no longer
    // called.
    if (emissionType == MakeupParticleFXEmissionType::Play) updateParticles.Stop();
    if (endParticles.HasParticleSystem()) endParticles.Play(GetInteractionPosition(touch), true);
}

void MakeupParticleFX::SetColor(const Color& color) {
    if (!setColor) return;
    startParticles.SetColor(color);
    updateParticles.SetColor(color);
    endParticles.SetColor(color);
}

Vec3 MakeupParticleFX::GetInteractionPosition(const STTouch& touch) {
    return ToolMakeUp::GetMakeupWorldPosition(touch) + kForward * kDistanceFromFace;
}
