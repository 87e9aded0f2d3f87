#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "hair/blobs/HairAttachedParticleType.h"

class Hair;
class HairAttachedParticlesManager;
class HairAttachedParticlesRenderer;
struct AttachedParticleInfo;
struct HairAttachedParticleDescriptor;
struct LayerOrder;

// A blob of foam or lather on one ribbon point of a strand: one quad of the mesh that its manager owns.
class HairAttachedParticle {
public:
    static constexpr float minDistToRemoveSqr = 0.0225f;

    HairAttachedParticle(HairAttachedParticlesManager& manager, HairAttachedParticlesRenderer& renderer, int quad);

    // Main thread only.
    void SetParticleInfo(const AttachedParticleInfo& info);
    void UpdatePosition();
    void RemoveDueToOldness();
    void FreeParticle();

    // These may be called on the hair worker.
    [[nodiscard]] bool IsWithinReachOf(const Vec3& point) const;
    void Paint(const Color& color);
    void Bounce();
    void Remove();
    // From the origin means that it just drops.
    void RemoveMovingAwayFrom(const Vec3& point);

    HairAttachedParticleType type = HairAttachedParticleType::Foam;
    Vec3 position;
    Vec3 scale;
    std::shared_ptr<LayerOrder> layerOrder;
    Hair* objectToFollow = nullptr;
    int pointIndex = 1;      // on the ribbon
    int hairPointIndex = 0;  // the stretch of the strand that holds that point

private:
    void AnimateAttached();
    void FollowStrand();
    void StartFalling();
    // False once it has shrunk away.
    bool AnimateFalling();
    void WriteQuad();

    HairAttachedParticlesManager& _manager;
    HairAttachedParticlesRenderer& _renderer;
    int _renderIndexOffset;
    std::shared_ptr<HairAttachedParticleDescriptor> _descriptor;
    float _scale = 0.0f;
    float _individualExtraZOffset = 0.0f;
    float _createAnimationStartTime = kInfinity;
    float _bounceAnimationStartTime = kInfinity;
    float _destroyAnimationStartTime = -1.0f;  // negative until it starts to fall
    Vec3 _fallVelocity;
    Vec3 _deltaMovement;
    bool _applyGravityOnDestroy = false;
    bool _animatingDestroying = false;
    bool _destroyed = false;
};
