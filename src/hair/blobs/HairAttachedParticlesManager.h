#pragma once

#include <memory>
#include <vector>

#include "core/update/SubComponent.h"
#include "engine/math/Math.h"

class Character;
class Hair;
class HairAttachedParticle;
class HairAttachedParticlesRenderer;
struct AttachedParticleInfo;
struct HairAttachedParticleDescriptor;
struct LayerOrder;

// Owns the salon's blobs of foam and lather. Main thread only, but for the two calls that say otherwise.
class HairAttachedParticlesManager : public SubComponent {
public:
    static constexpr int maxParticles = 500;
    static constexpr int maxActiveParticles = 475;
    static constexpr int maxParticlesPerIndex = 4;

    HairAttachedParticlesManager();
    ~HairAttachedParticlesManager() override;

    // Null outside the salon.
    static HairAttachedParticlesManager* Instance();

    void Init() override;
    void Setup() override;
    void Unsetup() override;

    // Null when all are in use. Retires the oldest when there are too many.
    HairAttachedParticle* GetAttachedParticle();
    void FreeAttachedParticle(HairAttachedParticle& particle);
    void UpdatePositions();

    // Both may be called on the hair worker: a request for a blob, and whether one sits under this point.
    [[nodiscard]] static std::unique_ptr<AttachedParticleInfo> GetParticleInfo(
        Hair& hair, int index, const Vec4& uvStartEnd,
        std::shared_ptr<HairAttachedParticleDescriptor> particleDescriptor);
    [[nodiscard]] bool PositionWillRemoveParticle(const Vec3& position) const;
    [[nodiscard]] int ActiveCount() const { return int(_activeParticles.size()); }
    [[nodiscard]] int totalParticles() const { return int(_particles.size()); }

    std::shared_ptr<Material> particleMaterial;
    bool wobble = true;

private:
    HairAttachedParticle* TakeFreeParticle();
    void RetireOldest();
    void JoinTopLayer(HairAttachedParticle& particle);
    void DrawActiveParticles();

    std::unique_ptr<HairAttachedParticlesRenderer> _particlesRenderer;
    Ref<Character> _character;
    std::shared_ptr<LayerOrder> _lastLayer;
    std::vector<std::unique_ptr<HairAttachedParticle>> _particles;
    std::vector<HairAttachedParticle*> _activeParticles;  // oldest first
    std::vector<HairAttachedParticle*> _particlesPool;
};
