/*
 * Hands out blobs from a limited stock and draws the active ones as one mesh. Blobs are made on
 * demand and owned by _particles, while the active list and the pool hold bare pointers between
 * which they move. Init builds the renderer and Setup finds the character, and both must come
 * before the first GetAttachedParticle. UpdatePositions then moves the blobs, and those that are
 * done come back through FreeAttachedParticle.
 */
#include "hair/blobs/HairAttachedParticlesManager.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/parts/CharacterLayeredRenderer.h"
#include "core/game/Game.h"
#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "hair/blobs/AttachedParticleInfo.h"
#include "hair/blobs/HairAttachedParticle.h"
#include "hair/blobs/HairAttachedParticlesRenderer.h"

namespace {

constexpr float kWobbleRate = 4.0f;
constexpr float kWobbleStrength = 0.003f;

void SetWobble(Material* material, float strength) {
    static const Name wobbleStrength = "_WobbleStrength";
    if (material) material->SetFloat(wobbleStrength, strength);
}

}  // namespace

// Defined here, where the blob and renderer types are complete, as deleting them through
// unique_ptr requires.
HairAttachedParticlesManager::HairAttachedParticlesManager() = default;
HairAttachedParticlesManager::~HairAttachedParticlesManager() = default;

HairAttachedParticlesManager* HairAttachedParticlesManager::Instance() {
    const Game* game = Game::Instance();
    return game ? game->hairAttachedParticlesManager.get() : nullptr;
}

void HairAttachedParticlesManager::Init() {
    _activeParticles.reserve(maxParticles);
    _particlesPool.reserve(maxParticles);
    _particlesRenderer = std::make_unique<HairAttachedParticlesRenderer>(*trans, particleMaterial, maxParticles);
}

void HairAttachedParticlesManager::Setup() {
    _character = Game::Instance()->characterManager->characterInstance;
}

void HairAttachedParticlesManager::Unsetup() {
    // The bare pointers go first, then the blobs, and only then the renderer to which the blobs
    // hold references.
    _activeParticles.clear();
    _particlesPool.clear();
    _particles.clear();
    _particlesRenderer.reset();
    _lastLayer.reset();
    // The strength is stored in the material, which would otherwise keep its last sway.
    SetWobble(particleMaterial.get(), 0.0f);
}

HairAttachedParticle* HairAttachedParticlesManager::GetAttachedParticle() {
    HairAttachedParticle* particle = TakeFreeParticle();
    // This comes before the null check, so that a request which finds the stock used up still
    // sends old blobs off and later ones can succeed.
    if (ActiveCount() > maxActiveParticles) RetireOldest();
    if (!particle) return nullptr;

    JoinTopLayer(*particle);
    _activeParticles.push_back(particle);
    _particlesRenderer->SetEnabled(true);
    return particle;
}

HairAttachedParticle* HairAttachedParticlesManager::TakeFreeParticle() {
    if (!_particlesPool.empty()) {
        HairAttachedParticle* particle = _particlesPool.back();
        _particlesPool.pop_back();
        return particle;
    }
    if (totalParticles() >= maxParticles) return nullptr;
    // The count is taken before the push, so the first blob gets quad 0, the second quad 1, and no
    // two share one.
    _particles.push_back(std::make_unique<HairAttachedParticle>(*this, *_particlesRenderer, totalParticles()));
    return _particles.back().get();
}

// New blobs join at the back, so the front holds the oldest. They stay on the list until they have
// shrunk away.
void HairAttachedParticlesManager::RetireOldest() {
    for (int i = 0; i < totalParticles() - maxActiveParticles; ++i) {
        _activeParticles[size_t(i)]->RemoveDueToOldness();
    }
}

// Blobs share a layer until something else is stuck on top of them.
void HairAttachedParticlesManager::JoinTopLayer(HairAttachedParticle& particle) {
    CharacterLayeredRenderer& layers = *_character->layeredRenderer;
    // With the shared layer at order 7, a count of 8 means that it is still on top. A count of 9
    // means that something covers it, so a new layer is taken.
    if (!_lastLayer || layers.GetTopLayerCount() != _lastLayer->order + 1) _lastLayer = layers.GetLayerOrder();
    particle.layerOrder = _lastLayer;
    ++_lastLayer->subLayerItems;
}

void HairAttachedParticlesManager::FreeAttachedParticle(HairAttachedParticle& particle) {
    // The local pointer keeps the layer alive until it has been given back, though the blob lets
    // go of it here.
    const std::shared_ptr<LayerOrder> layer = std::move(particle.layerOrder);
    if (--layer->subLayerItems == 0) {
        _character->layeredRenderer->FreeLayerOrder(layer);
        // Forgotten, or the next blob could join a layer that has been given back.
        if (layer == _lastLayer) _lastLayer.reset();
    }
    std::erase(_activeParticles, &particle);
    _particlesPool.push_back(&particle);
    if (_activeParticles.empty()) _particlesRenderer->SetEnabled(false);
}

void HairAttachedParticlesManager::UpdatePositions() {
    // Backwards, since a blob that has shrunk away takes itself off the list.
    for (size_t i = _activeParticles.size(); i-- > 0;) {
        _activeParticles[i]->UpdatePosition();
    }
    // Asked after the loop, which may have emptied the list; drawing reads its first blob.
    if (!_activeParticles.empty()) DrawActiveParticles();
    if (wobble) SetWobble(particleMaterial.get(), std::sin(Time::Now() * kWobbleRate) * kWobbleStrength);
}

void HairAttachedParticlesManager::DrawActiveParticles() {
    // Starts at a blob, since a box begun at the origin would always stretch back to it.
    Bounds bounds{_activeParticles.front()->position, {}};
    for (const HairAttachedParticle* particle : _activeParticles) {
        bounds.Include(Bounds::FromSize(particle->position, {particle->scale.x, particle->scale.y, 0.0f}));
    }
    // One mesh sorts as one thing, so it goes by its nearest blob; hair hides the others by depth.
    bounds.center.z = bounds.Max().z;
    _particlesRenderer->UpdateMesh(bounds);
}

// Only writes the request; a blob is taken from the stock when ToAttachedParticle is called on it.
std::unique_ptr<AttachedParticleInfo> HairAttachedParticlesManager::GetParticleInfo(
    Hair& hair, int index, const Vec4& uvStartEnd, std::shared_ptr<HairAttachedParticleDescriptor> particleDescriptor) {
    return std::make_unique<AttachedParticleInfo>(&hair, index, uvStartEnd, std::move(particleDescriptor));
}

// Blobs that are already falling count too, as they stay on the list until they are freed.
bool HairAttachedParticlesManager::PositionWillRemoveParticle(const Vec3& position) const {
    return std::ranges::any_of(
        _activeParticles, [&](const HairAttachedParticle* particle) { return particle->IsWithinReachOf(position); });
}
