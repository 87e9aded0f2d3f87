#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "hair/HairEnums.h"
#include "hair/strand/HairColor.h"
#include "hair/strand/HairPoint.h"
#include "hair/worker/SafeTransform.h"

class Accessory;
class Character;
class Curve;
class CustomLineRenderer;
class HairAttachedParticle;
class HairCutOffInfo;
class HairInfo;
class HairTypeManager;
struct AttachedParticleInfo;
struct HairAttachedParticleDescriptor;
struct HairType;
enum class EffectType;

// One strand: a short chain of control points in the plane of its root node, drawn as a slice of the ribbon mesh.
//
// The hair worker and the main thread take turns at it, without locks. Operations may run on either unless they say
// otherwise: what needs scene objects is only noted, and EffectsUpdate carries it out.
class Hair : public Component {
public:
    static constexpr int kControlPoints = 4;

    struct NeighborInfo {
        Hair* h = nullptr;  // null when there is no neighbour on that side
    };

    Hair();
    ~Hair() override;

    // Main thread, once `customLineRenderer` is set.
    void InstallInTarget(float fullLength, float shortestLength, float halfWidth, Color32 rootColor, bool beard,
                         bool mustache, const HairInfo& hairInfo);
    void SetHairPoints(int count);
    // Stands it straight out from its root.
    void ResetHair();
    void InitialCalculations();
    // Asks for a redraw, or hides an invisible strand.
    void UpdatePositions();
    // Main thread, every frame.
    void EffectsUpdate();

    [[nodiscard]] HairTypeEnum hairType() const { return _hairType; }
    void SetHairType(HairTypeEnum type);
    [[nodiscard]] HairTypeEnum prevHairType() const { return _prevHairType; }
    // Sets the current type too, so that a SetHairType after it leaves this one as the previous.
    void SetPrevHairType(HairTypeEnum type);
    [[nodiscard]] HairTypeEnum targetHairType() const { return _targetHairType; }
    void SetTargetHairType(HairTypeEnum type);
    [[nodiscard]] int goDownTotalFrames() const { return _goDownTotalFrames; }
    void SetGoDownTotalFrames(int frames) { goDownFramesLeft = _goDownTotalFrames = frames; }

    [[nodiscard]] EffectType effectType() const;
    [[nodiscard]] int hairRootVertexIndex() const { return _hairRootVertexIndex; }
    [[nodiscard]] HairRootMeshLocationType hairRootMeshLocationType() const { return _hairRootMeshLocationType; }
    [[nodiscard]] Vec2 hairRootUV() const { return _hairRootUV; }
    [[nodiscard]] float maxLength() const { return _maxLength; }
    [[nodiscard]] float minLength() const { return _minLength; }
    [[nodiscard]] bool IsFacialHair() const { return isBeard || isMustache; }

    // Cut pieces and blobs. Indices count ribbon points; the Play... and ...WetParticle calls are for the main thread.
    void CutOffHairFromIndex(const Vec3& cutDirection, int hairIndex);
    void PlayHairCutOff();
    void AddParticleAtIndex(int index, const Vec4& uvStartEnd,
                            const std::shared_ptr<HairAttachedParticleDescriptor>& descriptor);
    void PlayParticle();
    // The mask holds HairAttachedParticleType bits; -1 takes every kind.
    void RemoveAttachedParticleAt(const Vec3& pos, int particlesToRemoveMask);
    void RemoveAllShampooMovingAwayFrom(const Vec3& worldPosition);
    void TryRemoveAccessoriesAboveIndex(int index);
    void PlayShampooParticle();
    void UpdateWetParticle();

    // Motion, in HairMotion.cpp.
    void LimitLength(float lengthMultiplier);
    void EnsureMinimumLength();
    // One frame of growing, bouncing or sinking, whichever comes first.
    void UpdateHair();
    void BounceHair();
    void GoDownUpdate();
    void InitSpringPhysicsHair();
    void SpringPhysicsHairUpdate(float deltaTime, float springSpeed, float springDamper, float springEffectMultiplier);

    // Appearance, in HairAppearance.cpp.
    void UpdateVisualsBasedOnHairTypeFactor(bool updateMesh);
    void UpdateHairWidthBasedOnLength(bool updateMesh);
    void UpdateHairTypeBasedOnLength();
    void UpdateAnimatedWidth(float sinusoidalFactor);
    void UpdateRootColor(float factor);
    void UpdateColors();
    void UpdateShadowDueToLengthChange();
    void SetHairToStubbleColor();
    void UpdateColorDueToCutAtPercentage(float percentage);
    void StartPopTransition(bool usePopInCurve);

    // Shared by all strands, so that a wave of pops rises in pitch.
    static inline float popCrescendoPitch = 0.0f;
    static inline int lastSoundPopFrame = 0;

    CustomLineRenderer* customLineRenderer = nullptr;
    Character* character = nullptr;
    int lengthOfLineRenderer = 0;
    int hairId = 0;  // in the order of the roots, which is not that of the hair set
    HairLocationType locationType = HairLocationType::HeadHair;
    bool isBackHair = false;
    bool isBeard = false;
    bool isMustache = false;
    bool isInnerHair = false;
    float uniqueRandom01 = 1.0f;  // 0.5..1
    SafeTransform trans;

    int hairPointsCount = kControlPoints;
    std::vector<HairPoint> hairpoints;  // the first is the root
    float length = 0.0f;                // about two thirds of it show
    float baseWidth = 0.0f;
    float width = 0.0f;
    float hairTypeFactor = 0.0f;          // how far it has turned into its type
    float renderedHairTypeFactor = 0.0f;  // as much of that as its length lets it show
    HairColor hairColor;
    float wetFactor = 0.0f;
    float shampooFactor = 0.0f;  // below 0 the blobs can be rinsed off
    float shaveFactor = 0.0f;
    bool isVisuallyRemoved = false;
    bool isShavedWithRazor = false;
    bool showStubble = false;
    bool isPainted = false;
    float minLengthToRootPainted = kInfinity;

    std::vector<HairAttachedParticle*> attachedParticles;
    std::unique_ptr<AttachedParticleInfo> particleInfo;  // a blob that waits for the main thread
    std::vector<Ref<Accessory>> accessories;

    int goDownFramesLeft = 0;
    int growFrame = 0;
    bool hairIsDirty = false;
    bool forceRasterisation = false;
    int dirtyFrames = 0;

    // Kept by the tools.
    bool wasGrabbedLastFrame = false;
    float grabbedTime = 0.0f;
    Vec2 deltaLocalTouch;
    int touchDownFrames = 0;
    float hairMovementTime = 0.0f;
    NeighborInfo leftHairInfo;
    NeighborInfo rightHairInfo;
    Vec2 pushDirec;
    bool pulling = false;
    bool neighbourHairUpdate = false;
    float hairBandStartAnimationTime = -kInfinity;
    int hairBandClosestIndex = 0;
    bool braidHair = false;
    Vec3 braidTouchWorldPos;
    float hairGrowStartAnimationTime = -1.0f;

protected:
    void OnStart() override { renderedHairTypeFactor = hairTypeFactor; }

private:
    [[nodiscard]] const HairType* FindType(HairTypeEnum type) const;
    [[nodiscard]] Vec2 LocalDown() const;
    [[nodiscard]] float FallOff() const;
    void BounceTip();
    void GoDownAfro();
    void GoDownStraight();
    [[nodiscard]] int CurlFrame() const;
    [[nodiscard]] float PopWidth() const;
    void UpdatePop();
    void PlayPopSound() const;

    HairTypeManager* _hairTypeManager = nullptr;
    HairTypeEnum _hairType = HairTypeEnum::Straight;
    HairTypeEnum _prevHairType = HairTypeEnum::Straight;
    HairTypeEnum _targetHairType = HairTypeEnum::Straight;
    const HairType* _hairTypeData = nullptr;
    const HairType* _targetHairTypeData = nullptr;

    float _maxLength = 0.0f;
    float _minLength = 0.0f;
    float _smoothLength = 0.0f;
    int _hairRootVertexIndex = -1;
    HairRootMeshLocationType _hairRootMeshLocationType = HairRootMeshLocationType::None;
    Vec2 _hairRootUV;

    int _goDownTotalFrames = 0;
    int _bounceFrame = 0;
    float _randGoDown = 1.0f;
    float _springHairRandomMultiplier = 1.0f;
    bool _hiddenHairMesh = false;
    HairCutOffInfo* _hairCuttOffInfo = nullptr;  // a piece that waits for the main thread

    float _popAnimationStartTime = -kInfinity;
    float _popAnimationDuration = 0.0f;
    const Curve* _popAnimationCurve = nullptr;
    bool _doPopSound = false;
};
