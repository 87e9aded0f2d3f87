/*
 * Sets a strand up, marks it for redrawing or hides it, and handles its type changes, cuts and
 * blobs. A cut and a new blob each have a single waiting slot: the first request fills it, later
 * ones are dropped, and EffectsUpdate empties it. InstallInTarget has to run before the other
 * operations, because it fetches the type manager that the type lookups and cuts use.
 */
#include "hair/strand/Hair.h"

#include "character/Character.h"
#include "character/parts/CharacterAccessories.h"
#include "core/game/Game.h"
#include "engine/math/Random.h"
#include "hair/blobs/AttachedParticleInfo.h"
#include "hair/blobs/HairAttachedParticle.h"
#include "hair/blobs/HairAttachedParticleDescriptor.h"
#include "hair/blobs/HairAttachedParticlesManager.h"
#include "hair/cut/HairCutOffInfo.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/roots/HairInfo.h"
#include "hair/types/HairType.h"
#include "hair/types/HairTypeManager.h"
#include "render/particles/ParticleEffectsManager.h"

namespace {

constexpr int kRedrawFrames = 3;
constexpr float kHiddenDepth = 42.0f;
constexpr float kDrippingWetness = 0.35f;
// The tip of a strand longer than this is out of sight, so it drips from further up.
constexpr float kDripsHigherFrom = 1.5f;
constexpr float kHigherDripShare = 0.7f;

// Lets the blobs that `pick` chooses fall off.
template <class Pick>
void DropBlobs(std::vector<HairAttachedParticle*>& blobs, Pick pick) {
    // erase_if asks once per blob, so Remove runs once for each blob that goes, and its pointer
    // leaves the list in the same pass.
    std::erase_if(blobs, [&](HairAttachedParticle* blob) {
        if (!pick(*blob)) return false;
        blob->Remove();
        return true;
    });
}

}  // namespace

Hair::Hair() = default;
Hair::~Hair() = default;

void Hair::InstallInTarget(float fullLength, float shortestLength, float halfWidth, Color32 rootColor, bool beard,
                           bool mustache, const HairInfo& hairInfo) {
    // This runs before the new length is set, so the points are laid out with the old one.
    // InitialCalculations lays them out again.
    SetHairPoints(hairPointsCount);
    _hairTypeManager = HairTypeManager::Instance();
    isBeard = beard;
    isMustache = mustache;
    isInnerHair = hairInfo.isInnerHair;
    locationType = IsFacialHair() ? HairLocationType::FacialHair : HairLocationType::HeadHair;
    _hairRootMeshLocationType = hairInfo.hairRootMeshLocationType;
    _hairRootVertexIndex = hairInfo.hairRootVertexIndex;
    _hairRootUV = hairInfo.hairRootUV;

    length = _maxLength = _smoothLength = fullLength;
    _minLength = shortestLength;
    baseWidth = width = halfWidth;
    hairColor = {};
    hairColor.rootColor = rootColor;
    uniqueRandom01 = Random::Range(0.5f, 1.0f);
    _randGoDown = Random::Range(0.8f, 1.0f);

    CustomLineRenderer& line = *customLineRenderer;
    lengthOfLineRenderer = CustomLineRenderer::vertexCount;
    line.width = halfWidth;
    line.hairHighlightChannelFactor = IsFacialHair() ? 0.0f : 1.0f;
    line.stubbleTypeUVOffset = mustache ? 0.5f : (beard ? 0.25f : 0.0f);
    for (CustomLineVertex& point : line.points) {
        point.color = rootColor;
    }

    // The type is Straight by default, but its data is still missing, so this call does load it.
    // It needs the type manager set above.
    SetHairType(HairTypeEnum::Straight);
    if (hairInfo.hairLocation == HairLocationEnum::Eyebrows) {
        locationType = HairLocationType::Eyebrows;
        SetHairType(HairTypeEnum::Eyebrows);
        // An eyebrow strand starts out removed and with no length, but _maxLength keeps the full
        // length.
        isVisuallyRemoved = line.isInvisible = true;
        length = 0.0f;
    }
}

void Hair::SetHairPoints(int count) {
    hairPointsCount = count;
    // RibbonShape reads points 1 to 3, so the count must be at least 4.
    hairpoints.assign(size_t(count), {});
    _springHairRandomMultiplier = Random::Range(0.9f, 1.2f);
    ResetHair();
}

void Hair::ResetHair() {
    for (size_t i = 0; i < hairpoints.size(); ++i) {
        // Divides by the count, not by the count less one, so the last point stops short of the
        // full length: four points at length 1 stand at 0, 0.25, 0.5 and 0.75. Only p moves here;
        // lerpedP follows in Rasterize.
        hairpoints[i].p = {0.0f, length * float(i) / float(hairPointsCount)};
    }
}

void Hair::InitialCalculations() {
    hairIsDirty = true;
    dirtyFrames = 1;
    ResetHair();
    LimitLength(1.0f);
    UpdatePositions();
    // Passes false because UpdatePositions has just run.
    UpdateVisualsBasedOnHairTypeFactor(false);
}

void Hair::UpdatePositions() {
    if (!customLineRenderer->isInvisible) {
        _hiddenHairMesh = false;
        hairIsDirty = true;
        dirtyFrames = kRedrawFrames;
        return;
    }
    // Only the first call after the strand turns invisible hides the vertices. The visible branch
    // clears the flag, so that the next hiding works again.
    if (std::exchange(_hiddenHairMesh, true)) return;

    customLineRenderer->HideVerts(isBackHair ? -kHiddenDepth : kHiddenDepth);
    dirtyFrames = -1;
    hairIsDirty = false;
    forceRasterisation = true;
    for (CustomLineVertex& point : customLineRenderer->points) {
        point.position.z = 0.0f;
    }
}

void Hair::EffectsUpdate() {
    if (_hairCuttOffInfo) PlayHairCutOff();
    if (particleInfo) PlayParticle();
    UpdatePop();
}

const HairType* Hair::FindType(HairTypeEnum type) const {
    return _hairTypeManager ? _hairTypeManager->GetHairType(type) : nullptr;
}

void Hair::SetHairType(HairTypeEnum type) {
    // Comparing the type alone would not do: SetPrevHairType changes _hairType but leaves the old
    // data in place, and a call with that same type must still load the right data.
    if (type == _hairType && _hairTypeData && _hairTypeData->hairType == type) return;
    _prevHairType = std::exchange(_hairType, type);
    _hairTypeData = FindType(type);
}

void Hair::SetPrevHairType(HairTypeEnum type) {
    _prevHairType = _hairType = type;
}

void Hair::SetTargetHairType(HairTypeEnum type) {
    // A failed lookup leaves the data null, so the next call with the same type tries again.
    if (type == _targetHairType && _targetHairTypeData) return;
    if (_targetHairType != HairTypeEnum::Braid) braidHair = false;
    _targetHairType = type;
    _targetHairTypeData = FindType(type);
}

EffectType Hair::effectType() const {
    return _hairTypeData ? _hairTypeData->hairCutEffectType : EffectType::StraightHairCut;
}

void Hair::CutOffHairFromIndex(const Vec3& cutDirection, int hairIndex) {
    if (!_hairCuttOffInfo) _hairCuttOffInfo = _hairTypeManager->GetHairCutoffInfo(*this, cutDirection, hairIndex);
}

void Hair::PlayHairCutOff() {
    // The slot is emptied before the piece animates, so it is free for the next cut. The caller
    // checks that it is filled.
    std::exchange(_hairCuttOffInfo, nullptr)->Animate();
}

void Hair::AddParticleAtIndex(int index, const Vec4& uvStartEnd,
                              const std::shared_ptr<HairAttachedParticleDescriptor>& descriptor) {
    if (particleInfo) return;
    // The division groups ribbon points into stretches: with 4 control points, indices 8 to 11 all
    // fall into stretch 2. The limit holds for each blob type by itself.
    const auto onThatStretch = std::ranges::count_if(attachedParticles, [&](const HairAttachedParticle* blob) {
        return blob->type == descriptor->particleType && blob->hairPointIndex == index / hairPointsCount;
    });
    if (onThatStretch >= HairAttachedParticlesManager::maxParticlesPerIndex) return;
    particleInfo = HairAttachedParticlesManager::GetParticleInfo(*this, index, uvStartEnd, descriptor);
}

void Hair::PlayParticle() {
    // Empties the slot even when no blob comes out of it, so a failed one is not tried again.
    HairAttachedParticle* blob = std::exchange(particleInfo, nullptr)->ToAttachedParticle();
    if (!blob) return;
    attachedParticles.push_back(blob);
    // Above zero, this keeps RemoveAllShampooMovingAwayFrom from acting on the strand.
    shampooFactor = 60.0f;
}

void Hair::RemoveAttachedParticleAt(const Vec3& pos, int particlesToRemoveMask) {
    DropBlobs(attachedParticles, [&](const HairAttachedParticle& blob) {
        return (int(blob.type) & particlesToRemoveMask) != 0 && blob.IsWithinReachOf(pos);
    });
}

void Hair::RemoveAllShampooMovingAwayFrom(const Vec3& worldPosition) {
    if (shampooFactor >= 0.0f) return;
    // Takes the blobs of every type, not just shampoo.
    for (HairAttachedParticle* blob : attachedParticles) {
        blob->RemoveMovingAwayFrom(worldPosition);
    }
    attachedParticles.clear();
}

void Hair::TryRemoveAccessoriesAboveIndex(int index) {
    // A blob exactly at the index stays.
    DropBlobs(attachedParticles, [index](const HairAttachedParticle& blob) { return blob.pointIndex > index; });
    character->characterAccessories->TryRemoveAccessoriesOnHairAboveIndex(*this, index);
}

void Hair::PlayShampooParticle() {
    if (isBackHair) return;
    const auto lather =
        std::ranges::find(attachedParticles, HairAttachedParticleType::Shampoo, &HairAttachedParticle::type);
    if (lather == attachedParticles.end()) return;
    Game::Instance()->particleEffectsManager->Emit(EffectType::ShampooBubble, (*lather)->position, 1);
}

void Hair::UpdateWetParticle() {
    if (isBackHair || wetFactor <= kDrippingWetness) return;
    const auto& points = customLineRenderer->points;
    // With 15 points, a strand longer than 1.5 drips from index 10 instead of 14.
    const size_t index =
        length > kDripsHigherFrom ? size_t(float(points.size()) * kHigherDripShare) : points.size() - 1;
    Game::Instance()->particleEffectsManager->Emit(EffectType::HairDripping,
                                                   GetNode().PointToWorld(points[index].position), 1);
}
