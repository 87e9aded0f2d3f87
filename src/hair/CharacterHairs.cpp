/*
 * Turns root nodes into strands once, in Init, and then steps them each frame in two halves.
 * Update gathers what a step needs: the catch-up factor, the strands' transforms, the head's
 * movement and the frame time. HairUpdate spends these on springs, relaxing and rasterising, and
 * UpdateHairMeshData brings the mesh up to date. Stubble goes the other way: AddChangedHairStubble
 * queues dots, and a later Update paints them.
 */
#include "hair/CharacterHairs.h"

#include "core/game/Game.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/ribbon/HairRenderer.h"
#include "hair/roots/HairInfo.h"
#include "hair/roots/HairRoots.h"
#include "hair/strand/Hair.h"
#include "paint/MakeUpAndStubbleManager.h"

namespace {

constexpr float kWidthOfRootScale = 1.3f;
constexpr float kShavedLength = 0.08f;  // enough to keep the way that it grows
// The bands stay apart only while the roots' x values spread over less than this. At x = 5 an
// inner strand sorts as -295, a head strand as 5 and a beard strand as 305.
constexpr float kSortBandGap = 300.0f;
constexpr float kCatchUpRate = 25.0f;
constexpr float kDripChance = 0.2f;
constexpr float kBubbleChance = 0.1f;
constexpr float kMaxHeadStep = 0.04f;
constexpr int kUpdatesBeforeSprings = 10;
constexpr int kStubbleDelayFrames = 2;

float SortKey(const Hair* hair) {
    const float band = (hair->isBeard ? kSortBandGap : 0.0f) - (hair->isInnerHair ? kSortBandGap : 0.0f);
    return hair->GetNode().LocalPosition().x + band;
}

// A length of exactly 0 means shaved: the strand keeps a stump of 0.08 but is flagged as removed
// and its ribbon hidden. Any other length is taken as it is.
void CutBack(Hair& hair, float length) {
    const bool shaved = length == 0.0f;
    hair.length = shaved ? kShavedLength : length;
    if (shaved) hair.isVisuallyRemoved = hair.isShavedWithRazor = hair.customLineRenderer->isInvisible = true;
    hair.ResetHair();
}

}  // namespace

void CharacterHairs::Init(Character& character) {
    // The order matters: sorting needs the strands, and it hands out the vertex offsets before the
    // mesh is made.
    CreateHairFromRoots();
    SortAndLinkHairs(character);
    hairRenderer->GenerateHairMesh(character);
    hairRenderer->InitMaterial();
    for (Hair* hair : hairs) {
        hair->customLineRenderer->SetCurlFrame(0);
        hair->UpdateShadowDueToLengthChange();
    }
    RefreshHairTransforms();
    _hairCenterPrevPosition = hairCenter->Position();
}

void CharacterHairs::CreateHairFromRoots() {
    for (const HairRoots* group : hairRoots) {
        for (const HairInfo* root : group->hairRoots) {
            Node& node = root->GetNode();
            Hair& hair = node.Add<Hair>();
            hair.customLineRenderer = &node.Add<CustomLineRenderer>();
            hair.customLineRenderer->hairRenderer = hairRenderer;
            // The root's scale holds the strand's width, so it is read before the node is set back
            // to 1 below. A scale of 0.5 gives a width of 0.65.
            hair.InstallInTarget(group->maxLength, group->minLength, node.LocalScale().x * kWidthOfRootScale,
                                 Color(group->rootColor).WithAlpha(1.0f),
                                 group->hairLocation == HairLocationEnum::Beard,
                                 group->hairLocation == HairLocationEnum::Mustache, *root);
            if (group->startLength) CutBack(hair, *group->startLength);
            hair.isBackHair = root->isBackHair;
            // Ids follow the order of the roots, not the sorted order, and the skinning lists are
            // indexed by them. A strand's place in `hairs` cannot stand in for its id.
            hair.hairId = hairCount++;
            hairs.push_back(&hair);
            node.SetLocalScale(1.0f);
        }
    }
}

void CharacterHairs::SortAndLinkHairs(Character& character) {
    // Stable, so that strands with equal keys keep the order of their roots and a saved list still
    // fits.
    std::ranges::stable_sort(hairs, {}, SortKey);
    for (size_t i = 0; i < hairs.size(); ++i) {
        Hair& hair = *hairs[i];
        if (hair.isInnerHair && i > 0) hair.leftHairInfo.h = hairs[i - 1];
        if (hair.isInnerHair && i + 1 < hairs.size()) hair.rightHairInfo.h = hairs[i + 1];
        // Strand i owns the i-th run of kMeshVertices vertices, so these offsets hold only while
        // `hairs` keeps this order.
        hair.customLineRenderer->indexOffset = int(i) * CustomLineRenderer::kMeshVertices;
        hair.customLineRenderer->rootColorIndexOffset = int(i);
        hair.character = &character;
    }
}

void CharacterHairs::LoadHairVariation(bool hairLoaded) {
    for (Hair* hair : hairs) {
        if (hairLoaded) {
            hair->hairIsDirty = true;
            hair->dirtyFrames = 1;
        } else {
            hair->UpdatePositions();
            hair->customLineRenderer->SetCurlFrame(0);
            hair->InitialCalculations();
        }
        // The followers still chase the last look, and would fling the new one about.
        if (_springPhysicsInitialized) hair->InitSpringPhysicsHair();
    }
    // A factor of 1 takes the drawn points all the way, so the new look shows at once instead of
    // gliding in.
    hairRenderer->RasterizeHair(1.0f);
    hairRenderer->UpdateHairMesh();
}

void CharacterHairs::Update() {
    if (!Game::Instance()) return;
    // A frame of 0.016 seconds gives 0.4, and one of 0.04 seconds reaches the full 1.
    hairRasterizationDeltaTime = Time::SmoothDelta() * kCatchUpRate;
    for (Hair* hair : hairs) {
        hair->EffectsUpdate();
    }
    if (useHairSpringPhysics) RefreshHairTransforms();
    EmitDripsAndBubbles();
    MeasureHeadVelocity();
    _deltaTime = Time::Delta();
    StartSpringsWhenSettled();
    PaintQueuedStubble();
}

void CharacterHairs::RefreshHairTransforms() {
    for (Hair* hair : hairs) {
        hair->trans.Update(hair->GetNode());
    }
}

void CharacterHairs::CacheHairTransforms() {
    // With springs on, Update has already refreshed the transforms; otherwise the first call in a
    // frame does it and later ones return.
    if (useHairSpringPhysics || _transCachedFrameCount == Time::Frame()) return;
    RefreshHairTransforms();
    _transCachedFrameCount = Time::Frame();
}

void CharacterHairs::EmitDripsAndBubbles() const {
    if (hairs.empty()) return;
    // Scaling by hairCount - 1 keeps the index in range even for a draw of exactly 1: with 100
    // strands that gives 99.
    const auto anyHair = [this] { return hairs[size_t(Random::Value() * float(hairCount - 1))]; };
    if (Random::Value() < kDripChance) anyHair()->UpdateWetParticle();
    if (Random::Value() < kBubbleChance) anyHair()->PlayShampooParticle();
}

void CharacterHairs::MeasureHeadVelocity() {
    springPhysicsVelocityTrans.Update(*springPhysicsVelocityTransform);
    hairCenterTrans.Update(*hairCenter);
    const Vec2 position = springPhysicsVelocityTrans.position;
    // This is a step per frame, not a speed per second. The clamp keeps a sudden jump of the head
    // from whipping the strands: a step of 1 counts as 0.04.
    _hairCenterVelocity = ClampLength(position - _hairCenterPrevPosition, kMaxHeadStep);
    _hairCenterPrevPosition = position;
}

void CharacterHairs::StartSpringsWhenSettled() {
    // The first nine updates return here and the tenth starts the springs.
    if (_springPhysicsInitialized || ++_initHairFrames < kUpdatesBeforeSprings) return;
    for (Hair* hair : hairs) {
        hair->InitSpringPhysicsHair();
    }
    _springPhysicsInitialized = true;
}

void CharacterHairs::AddChangedHairStubble(const Hair& hair) {
    _hairStubblePaintInfos.push_back(
        {hair.hairRootUV(), hair.hairColor.activeRootColor, hair.showStubble, Game::frameCount});
}

void CharacterHairs::PaintQueuedStubble() {
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    bool anyShows = false;
    // Backwards, so that erasing a dot does not shift those still to be looked at.
    for (size_t i = _hairStubblePaintInfos.size(); i-- > 0;) {
        const HairStubblePaintInfo& dot = _hairStubblePaintInfos[i];
        // A dot added in frame 10 waits through frame 12 and is due from frame 13.
        if (Game::frameCount - dot.frameAdded <= kStubbleDelayFrames) continue;
        uvs.push_back(dot.uv);
        colors.push_back(dot.color);
        anyShows |= dot.showStubble;
        _hairStubblePaintInfos.erase(_hairStubblePaintInfos.begin() + std::ptrdiff_t(i));
    }
    // One dot that shows sends the whole batch, hidden ones included. If none shows, the batch is
    // dropped, as its dots have already left the queue.
    if (anyShows) Game::Instance()->makeUpAndStubbleManager->PaintNewStubble(uvs, colors);
}

// A tool's hold stops the relaxing, the rasterising and the countdown, but not the springs. A
// strand with goDownFramesLeft of its own goes on relaxing after hairUpdates has run out.
void CharacterHairs::HairUpdate(bool toolHolds) {
    const bool springs = useHairSpringPhysics && _springPhysicsInitialized;
    for (Hair* hair : hairs) {
        if (springs) hair->SpringPhysicsHairUpdate(_deltaTime, springSpeed, springDamper, springEffectMultiplier);
        if (!toolHolds && (hairUpdates > 0 || hair->goDownFramesLeft > 0)) hair->UpdateHair();
    }
    if (toolHolds) return;
    hairRenderer->RasterizeHair(hairRasterizationDeltaTime);
    if (hairUpdates > 0) --hairUpdates;
}

void CharacterHairs::UpdateHairMeshData() const {
    hairRenderer->UpdateHairMesh();
}

// A strand marked as removed counts even at zero length, as long as its ribbon is not hidden.
// Those that CutBack shaves are hidden, so they do not count.
bool CharacterHairs::HasVisibleBeard() const {
    return std::ranges::any_of(hairs, [](const Hair* hair) {
        return hair->IsFacialHair() && !hair->customLineRenderer->isInvisible &&
               (hair->isVisuallyRemoved || hair->length > 0.0f);
    });
}
