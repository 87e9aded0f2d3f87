/*
 * Lays blobs along a stroke, at most three in one step, on strands whose ribbon passes close to
 * the finger. Action adds up movement and time and calls PlaceBlobs once either is large enough;
 * PlaceBlobs offers the spot to each strand through Foam, which picks the ribbon point and the
 * picture. Action leaves its result in flags that ActionMainThread and ActionEnd read to play
 * sounds, so ActionStart has to clear them before each stroke.
 */
#include "hair/tools/shaving/ToolShavingFoam.h"

#include "character/animation/CharacterAnimator.h"
#include "core/sound/AudioManager.h"
#include "hair/blobs/HairAttachedParticle.h"
#include "hair/blobs/HairAttachedParticleDescriptor.h"
#include "hair/blobs/HairAttachedParticlesManager.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/tools/Strand.h"

namespace {

constexpr int kMostBlobsInAStep = 3;
constexpr float kReach = 0.15f;
constexpr float kShortestSoundInterval = 0.15f;
// Just above minTimeToFoam, so the first step of a stroke may place a blob without any movement.
constexpr float kLongAgo = 0.11f;

// By the sum of both distances. -1 when none is within reach.
int NearestRibbonPoint(const Hair& hair, Vec2 touch) {
    int nearest = -1;
    // Starting at the reach makes this the limit as well: a point 0.1 across and 0.06 up sums to
    // 0.16 and is refused, though it is nearer than 0.15 in a straight line.
    float best = kReach;
    for (int i = 0; const CustomLineVertex& point : hair.customLineRenderer->points) {
        const float distance = std::abs(point.position.x - touch.x) + std::abs(point.position.y - touch.y);
        if (distance < best) std::tie(best, nearest) = std::pair(distance, i);
        ++i;
    }
    return nearest;
}

}  // namespace

void ToolShavingFoam::Init() {
    HairTool::Init();
    particleDescriptor->Init();
}

void ToolShavingFoam::ActionStart(STTouch* touch, float /*deltaTime*/) {
    // Compared with action.time later on, so this holds a moment and not an elapsed time.
    _timeSinceLastPlayedActionSound = 0.0f;
    _timeSinceLastPlacedParticle = kLongAgo;
    _placedFoam = _playedStartSound = false;
    if (useFaceRub) Acting().InteractionAreaStart(CharacterInteractionAreaType::Face, *touch);
}

void ToolShavingFoam::Action(const ToolAction& action) {
    _movementSinceLastPlacedParticle += Distance(action.touchWorldPos, action.prevTouchWorldPos);
    _timeSinceLastPlacedParticle += action.deltaTime;
    if (_movementSinceLastPlacedParticle <= minMovementToFoam && _timeSinceLastPlacedParticle <= minTimeToFoam) return;
    // When nothing was placed both sums are kept, so the next step tries again at once.
    if (!PlaceBlobs(action.touchWorldPos)) return;

    _movementSinceLastPlacedParticle = _timeSinceLastPlacedParticle = 0.0f;
    _didAffectCharacter = _placedFoam = true;
    if (toolActionSound && action.time - _timeSinceLastPlayedActionSound <= kShortestSoundInterval) return;
    _triggerActionSound = true;
    _timeSinceLastPlayedActionSound = action.time;
}

bool ToolShavingFoam::PlaceBlobs(const Vec3& touchWorldPos) const {
    // Every bit except this tool's own kind.
    const int otherKinds = ~int(particleDescriptor->particleType);
    int placed = 0;
    for (Hair* hair : Strands()) {
        if (Foam(*hair, touchWorldPos)) {
            if (++placed == kMostBlobsInAStep) break;
        } else if (placed == 0) {
            // Reached also for strands that Foam refused because they are full or have a blob at
            // that point. After the first new blob, the remaining strands keep their other kinds.
            hair->RemoveAttachedParticleAt(touchWorldPos, otherKinds);
        }
    }
    return placed > 0;
}

bool ToolShavingFoam::Foam(Hair& hair, const Vec3& touchWorldPos) const {
    const int capacity = HairAttachedParticlesManager::maxParticlesPerIndex * hair.hairPointsCount;
    if (hair.particleInfo || std::ssize(hair.attachedParticles) >= capacity) return false;
    const int nearest = NearestRibbonPoint(hair, Strand::ToLocal(hair, touchWorldPos));
    if (nearest < 0) return false;

    // A visually removed strand gets its blob at the last ribbon point, whichever point was
    // nearest. The clamp keeps the index within the drawn part.
    const int index = std::min(hair.isVisuallyRemoved ? hair.hairPointsCount : nearest, hair.lengthOfLineRenderer - 1);
    const auto there = std::ranges::find(hair.attachedParticles, index, &HairAttachedParticle::pointIndex);
    if (there != hair.attachedParticles.end()) {
        (*there)->Bounce();
        return false;
    }
    hair.AddParticleAtIndex(index, PickPicture(hair), particleDescriptor);
    return true;
}

// The sheet is square, and its pictures count from the top left.
Vec4 ToolShavingFoam::PickPicture(const Hair& hair) const {
    const int count = std::max(particleDescriptor->spriteCount, 1);
    const int total = std::max(particleDescriptor->totalSpritesInTexture, 1);
    const int perRow = int(std::sqrt(float(total)));
    // The random number is shared by the strands of a step, so hairId is what varies the picture
    // between them. The remainder also wraps a random value of exactly 1.
    const int choice = (hair.hairId + int(_perFrameRandom01 * float(count))) % count;
    // Rows of the texture count from the bottom, hence the count from the end. With 16 pictures,
    // start 0 and choice 5, fromEnd is 10 and the cell is column 1, row 2, giving (0.25, 0.5, 0.5,
    // 0.75). Start plus count must not exceed the total, or this turns negative.
    const int fromEnd = total - 1 - particleDescriptor->spriteStart - choice;
    const Vec2 cell(perRow - 1 - fromEnd % perRow, fromEnd / perRow);
    return Vec4(cell, cell + 1.0f) / float(perRow);
}

void ToolShavingFoam::ActionMainThread(const ToolAction& action) {
    HairTool::ActionMainThread(action);
    // The exchange runs only after foam was placed, so a stroke that begins beside the hair still
    // gets its start sound later.
    if (_placedFoam && !std::exchange(_playedStartSound, true)) {
        AudioManager::PlayEffect(foamActionStartSound, PanOf(*action.touch));
    }
    if (useFaceRub) Acting().InteractionAreaUpdate(CharacterInteractionAreaType::Face, *action.touch);
}

void ToolShavingFoam::ActionEnd(STTouch* touch, float deltaTime) {
    HairTool::ActionEnd(touch, deltaTime);
    if (_placedFoam) AudioManager::PlayEffect(foamActionEndSound, PanOf(*touch));
    if (useFaceRub) Acting().InteractionAreaEnd(CharacterInteractionAreaType::Face, *touch);
}
