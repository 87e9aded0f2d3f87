/*
 * Takes one blob through its life: it pops in, rides a ribbon point, then falls or drifts off,
 * shrinks and returns to its manager. SetParticleInfo starts that life afresh, also for a reused
 * blob, and UpdatePosition drives it from then on. The removing calls only set flags and movement,
 * which the next UpdatePosition acts on. The blob's corners live in the renderer's shared arrays
 * from _renderIndexOffset on, and each write there raises the matching dirty flag.
 */
#include "hair/blobs/HairAttachedParticle.h"

#include "accessories/AccessoryManager.h"
#include "character/parts/CharacterLayeredRenderer.h"
#include "core/game/Game.h"
#include "engine/math/Random.h"
#include "hair/blobs/AttachedParticleInfo.h"
#include "hair/blobs/HairAttachedParticleDescriptor.h"
#include "hair/blobs/HairAttachedParticlesManager.h"
#include "hair/blobs/HairAttachedParticlesRenderer.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/strand/Hair.h"

namespace {

// Bottom left, top right, bottom right, top left. SetParticleInfo lists its uvs in the same order,
// so the two must change together.
constexpr std::array<Vec2, 4> kCorners{{{-0.5f, -0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}};
constexpr float kPaintWhiteness = 0.7f;
constexpr float kPaintStep = 0.1f;
constexpr float kLongestFallDelay = 0.5f;
constexpr float kFlungSpeedSqr = 0.4f;
constexpr float kGravity = 2.0f;
constexpr float kDrag = 7.0f;

}  // namespace

// Quad 3 owns vertices 12 to 15, and keeps them however often the blob is reused.
HairAttachedParticle::HairAttachedParticle(HairAttachedParticlesManager& manager,
                                           HairAttachedParticlesRenderer& renderer, int quad)
    : _manager(manager), _renderer(renderer), _renderIndexOffset(4 * quad) {}

void HairAttachedParticle::SetParticleInfo(const AttachedParticleInfo& info) {
    _descriptor = info.descriptor;
    type = _descriptor->particleType;
    objectToFollow = info.hair;
    pointIndex = info.hairIndexToAttachTo;
    // Whole division: with a hairPointsCount of 5, ribbon point 12 lies in stretch 2.
    hairPointIndex = pointIndex / objectToFollow->hairPointsCount;
    _scale = Random::Range(0.4f, 1.1f) * _descriptor->scale;
    scale = {_scale, _scale, 1.0f};

    const AccessoryManager& accessories = *Game::Instance()->accessoryManager;
    // Blobs on one layer share its z, so a tiny random offset sets them apart in depth.
    _individualExtraZOffset = accessories.perAccessoryZ() * Random::Value() * 0.0001f;
    if (objectToFollow->isBackHair) _individualExtraZOffset -= accessories.backHairAccessoriesPlaneZOffset();

    const Vec4 uv = info.uvStartEnd;
    const std::array<Vec2, 4> uvs{{{uv.x, uv.w}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.y}}};
    std::ranges::copy(uvs, _renderer.uvs.begin() + _renderIndexOffset);
    std::fill_n(_renderer.colors.begin() + _renderIndexOffset, 4, Color32(kWhite));
    _renderer.uvsDirty = _renderer.colorsDirty = true;

    _createAnimationStartTime = Game::time;
    _bounceAnimationStartTime = kInfinity;
    _destroyAnimationStartTime = -1.0f;
    _destroyed = _animatingDestroying = false;

    // A reused blob would otherwise think that it had just flown here from where it last was.
    FollowStrand();
    _deltaMovement = {};
}

bool HairAttachedParticle::IsWithinReachOf(const Vec3& point) const {
    // Depth is ignored, and the limit is squared: 0.0225 stands for a reach of 0.15.
    return LengthSquared(Vec2(position - point)) < minDistToRemoveSqr;
}

void HairAttachedParticle::Paint(const Color& color) {
    const Color32 target = Lerp(color, kWhite, kPaintWhiteness);
    for (Color32& corner : std::span(_renderer.colors).subspan(size_t(_renderIndexOffset), 4)) {
        // Each call goes a tenth of the way to the whitened colour, so ten calls cover about 65
        // per cent.
        corner = Lerp(corner, target, kPaintStep);
    }
    _renderer.colorsDirty = true;
}

void HairAttachedParticle::Bounce() {
    _bounceAnimationStartTime = Game::time;
}

// Leaves the strand's attachedParticles as it is, unlike RemoveDueToOldness.
void HairAttachedParticle::Remove() {
    if (_animatingDestroying) return;
    _animatingDestroying = _applyGravityOnDestroy = true;
}

void HairAttachedParticle::RemoveMovingAwayFrom(const Vec3& point) {
    if (_animatingDestroying) return;
    Remove();
    if (point == Vec3()) return;

    const Vec3 away{(position.x - point.x) * 4.0f, position.y - point.y, 0.0f};
    // Sideways distance counts fourfold, and a nearer point pushes harder: 0.05 to the side gives
    // 0.2, and so a speed of about 5.5. StartFalling picks this up as the throw, since a blob
    // being removed no longer follows its strand.
    _deltaMovement = Normalized(away) * Lerp(6.0f, 2.8f, 4.0f * LengthSquared(away));
    _applyGravityOnDestroy = false;
}

void HairAttachedParticle::RemoveDueToOldness() {
    // The strand must let go now, because this blob may later be handed to another one.
    if (!_animatingDestroying) std::erase(objectToFollow->attachedParticles, this);
    _animatingDestroying = true;
    _applyGravityOnDestroy = false;
}

void HairAttachedParticle::FreeParticle() {
    _destroyed = true;
    // A quad without area draws nothing.
    std::fill_n(_renderer.vertices.begin() + _renderIndexOffset, 4, Vec3());
    _renderer.verticesDirty = true;
    _manager.FreeAttachedParticle(*this);
}

void HairAttachedParticle::UpdatePosition() {
    if (_destroyed) return;
    if (!_animatingDestroying) {
        AnimateAttached();
        FollowStrand();
    } else if (!AnimateFalling()) {
        FreeParticle();
        // WriteQuad would give the freed quad its area back, and would read the layer that the
        // manager has just taken away.
        return;
    }
    WriteQuad();
}

void HairAttachedParticle::AnimateAttached() {
    // A start time of infinity makes the elapsed time negative, which means not playing. While the
    // pop-in runs, a bounce waits but its clock does not, so it joins in partway.
    const auto play = [this](const Vector3Curve& curve, float duration, float& startTime) {
        const float elapsed = Game::time - startTime;
        if (elapsed < 0.0f) return false;
        scale = {_scale * curve.Evaluate(elapsed), 1.0f};
        if (elapsed > duration) startTime = kInfinity;
        return true;
    };
    if (play(_descriptor->createAnimationCurve, _descriptor->createAnimationDuration, _createAnimationStartTime))
        return;
    play(_descriptor->bounceAnimationCurve, _descriptor->bounceAnimationDuration, _bounceAnimationStartTime);
}

void HairAttachedParticle::FollowStrand() {
    const Vec3 onRibbon = objectToFollow->customLineRenderer->points[size_t(pointIndex)].position;
    const Vec2 target = objectToFollow->GetNode().PointToWorld(onRibbon);
    _deltaMovement = {target - Vec2(position), 0.0f};
    position += _deltaMovement;
}

void HairAttachedParticle::StartFalling() {
    // The delay holds back only the shrinking; the blob moves from the first frame.
    _destroyAnimationStartTime = Game::time + Random::Range(0.0f, kLongestFallDelay);
    // The limit is squared: a last step shorter than about 0.63 gives a small random nudge, a
    // longer one throws the blob on in the same direction.
    if (LengthSquared(_deltaMovement) < kFlungSpeedSqr) {
        _fallVelocity = {Random::Range(-0.5f, 0.5f), 0.2f, 0.0f};
        _fallVelocity *= Random::Range(0.5f, 2.0f);
        return;
    }
    _fallVelocity = _deltaMovement * Random::Range(1.0f, 3.0f);
    _fallVelocity.y += Random::Range(0.2f, 0.5f);
}

bool HairAttachedParticle::AnimateFalling() {
    if (_destroyAnimationStartTime < 0.0f) StartFalling();
    const float elapsed = Game::time - _destroyAnimationStartTime;
    if (elapsed > _descriptor->destroyAnimationDuration) return false;
    if (elapsed > 0.0f) scale = {_scale * _descriptor->destroyAnimationCurve.Evaluate(elapsed), 1.0f};

    position += _fallVelocity * Game::deltaTime;
    if (_applyGravityOnDestroy) {
        _fallVelocity.y -= kGravity * Game::deltaTime;
    } else {
        // Without the cap a long frame would turn the blob round: at 0.2 seconds the drag is 1.4,
        // which would leave -0.4 of its speed.
        _fallVelocity -= _fallVelocity * std::min(kDrag * Game::deltaTime, 1.0f);
    }
    return true;
}

void HairAttachedParticle::WriteQuad() {
    // FollowStrand moves only x and y; depth comes from the layer, which must be set before the
    // first update.
    position.z = layerOrder->renderZOffset + _individualExtraZOffset;
    std::ranges::transform(kCorners, _renderer.vertices.begin() + _renderIndexOffset,
                           [this](Vec2 corner) { return position + Vec3(corner * Vec2(scale), 0.0f); });
    _renderer.verticesDirty = true;
}
