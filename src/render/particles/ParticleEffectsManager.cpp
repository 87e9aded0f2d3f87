/*
 * Hands each call to the pool that stands at the EffectType's place in particleFx. Setup has to
 * come first, as it fills the pools and finds the camera. Systems made here hang below the node
 * given to Setup, and Unsetup drops the references to them.
 */
#include "render/particles/ParticleEffectsManager.h"

#include "core/game/Game.h"
#include "core/util/Utils.h"
#include "engine/gfx/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "paint/effects/MakeupEffectManager.h"
#include "render/scene/CameraManager.h"

namespace {

constexpr float kParticlePlaneZ = -0.4f;
constexpr Vec3 kParked{0.0f, -666.0f, 0.0f};

}  // namespace

void ParticleEffectsManager::Setup(Node* transform) {
    _transform = transform;
    // A camera assigned beforehand wins. Unsetup clears it, so that the next Setup takes the one
    // of the game then running.
    if (!mainCamera) mainCamera = Game::Instance()->cameraManager->mainCamera;
    for (::ParticleFx& effect : particleFx) {
        effect.Setup();
    }
    if (!makeupEffectManagerPrefab) return;
    makeupEffectManager = &makeupEffectManagerPrefab.Instantiate(kParked, {}, transform);
    makeupEffectManager->Initialize();
}

// The instances are left to the scene, which ends with the salon.
void ParticleEffectsManager::Unsetup() {
    _particleGOs.clear();
    _toolParticles.clear();
    _transform = nullptr;
    mainCamera = nullptr;
}

// The enum's value is the index, so at() throws when the list is too short for it.
void ParticleEffectsManager::ParticleFx(EffectType fxType, const Vec3& position, bool forcePlay) {
    particleFx.at(size_t(fxType)).Play(position, forcePlay);
}

void ParticleEffectsManager::Emit(EffectType fxType, const Vec3& position, int count) {
    particleFx.at(size_t(fxType)).Emit(position, count);
}

void ParticleEffectsManager::Emit(EffectType fxType, const Vec3& position, int count, const Color& color, float size) {
    particleFx.at(size_t(fxType)).Emit(position, count, color, size);
}

ToolParticleSystem* ParticleEffectsManager::InstantiateToolParticles(const Template<ParticleSystem>& particlePrefab) {
    if (!particlePrefab) return nullptr;
    // Tools with the same template get the same system, so a colour or position set by one shows
    // for the others. The unique_ptr keeps its address while the list grows.
    for (const auto& shared : _toolParticles) {
        if (shared->originalPrefab == particlePrefab) return shared.get();
    }
    ParticleSystem& system = particlePrefab.Instantiate(_transform);
    return _toolParticles.emplace_back(std::make_unique<ToolParticleSystem>(system, particlePrefab)).get();
}

ParticleSystem& ParticleEffectsManager::Instantiate(const Template<ParticleSystem>& particle) {
    ParticleSystem& system = particle.Instantiate(kParked, {}, _transform);
    _particleGOs.emplace_back(&system);
    return system;
}

Vec3 ParticleEffectsManager::WorldPositionToParticlePlane(const Vec3& worldPos) const {
    // Going through the screen keeps the result over the same spot in the picture, though its
    // depth changes.
    const Ray sight = mainCamera->ScreenRay(mainCamera->WorldToScreen(worldPos));
    return Utils::ProjectOnPlane(sight, kForward, kForward * kParticlePlaneZ);
}
