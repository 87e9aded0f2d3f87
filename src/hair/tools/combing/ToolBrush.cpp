/*
 * Brushes strands in one of two ways, chosen by useFollowMotion, and asks for a sound when the
 * stroke is fast enough. BrushFollowMotion catches strands ahead of the stroke and moves them from
 * the nearest point outwards. Brush looks for a point within a radius and drags the whole strand.
 * Both call Hold before moving points, so that a later sinking knows the touch.
 */
#include "hair/tools/combing/ToolBrush.h"

#include "core/game/Game.h"
#include "hair/tools/Strand.h"

namespace {

constexpr int kMostExtraRelaxFrames = 5;
constexpr float kSlowestHeard = 0.2f;
constexpr float kSpeedOfHighestPitch = 10.0f;
constexpr float kHighestPitch = 2.0f;

constexpr float kReach = 0.3f;
constexpr float kLooseHoldThreshold = 0.75f;
constexpr float kOuterPointShare = 0.75f;

constexpr float kNearCatchRadius = 0.12f;
constexpr float kNearHoldRadius = 0.5f;
constexpr float kTipBias = 0.018f;

// Measures every point, and prefers those towards the tip. -1 when none is within reach.
int BestPointWithin(Hair& hair, Vec2 touch, float radius) {
    int best = -1;
    float bestDistance = radius;
    // The root of a beard hair cannot be grabbed.
    for (size_t i = hair.isBeard ? 1 : 0; i < hair.hairpoints.size(); ++i) {
        const float distance = Distance(hair.hairpoints[i].p, touch);
        // Capped at the radius, which Brush also passes as the threshold, so no point is dragged
        // backwards.
        hair.hairpoints[i].distance = std::min(distance, radius);
        // Point 4 at 0.15 beats a best of 0.10, as 0.15 - 0.072 is 0.078. The true distance is
        // stored, so the bias does not add up.
        if (distance - kTipBias * float(i) >= bestDistance) continue;
        best = int(i);
        bestDistance = distance;
    }
    return best;
}

}  // namespace

void ToolBrush::Action(const ToolAction& action) {
    _touchDownFrames = action.touch->FramesDown;
    const bool brushed = DragStrands(action, kMostExtraRelaxFrames);
    // A request still pending keeps its pitch.
    if (_triggerActionSound || !brushed || Speed(action) <= kSlowestHeard) return;
    _soundPitch = Lerp(1.0f, kHighestPitch, Speed(action) / kSpeedOfHighestPitch);
    _triggerActionSound = true;
}

bool ToolBrush::DragStrand(const ToolAction& action, Vec2 touchDir, Hair& hair) {
    return useFollowMotion
               ? BrushFollowMotion(action.touchWorldPos, action.prevTouchWorldPos, touchDir, hair, action.deltaTime)
               : Brush(action.touchWorldPos, action.prevTouchWorldPos, hair, action.deltaTime);
}

bool ToolBrush::BrushFollowMotion(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, Vec2 touchDir, Hair& hair,
                                  float /*deltaTime*/) {
    // NearestMeasuredPoint needs a point besides the root.
    if (hair.isVisuallyRemoved || hair.hairpoints.size() < 2) return false;
    const Vec2 touch = Strand::ToLocal(hair, touchWorldPos);
    const std::optional<float> threshold = FindGrab(hair, touch, touchDir, kReach, kReach);
    const size_t nearest = NearestMeasuredPoint(hair);
    // A zero touchDir makes FindGrab find nothing. A strand already held is kept here as long as
    // its nearest point is in reach.
    if (!threshold && !(hair.wasGrabbedLastFrame && hair.hairpoints[nearest].distance < kReach)) {
        Release(hair, kReach);
        return false;
    }

    Vec2 motion = touch - Strand::ToLocal(hair, prevTouchWorldPos);
    Hold(hair, motion);
    // Points between the root and the nearest one are not dragged, though Settle may still move
    // them.
    for (size_t i = nearest; i < hair.hairpoints.size(); ++i) {
        const float follow = 2.0f * (threshold.value_or(kLooseHoldThreshold) - hair.hairpoints[i].distance);
        motion.y *= MovementFactor(hair);
        Strand::DragPoint(hair, i, motion * (i > nearest ? follow * kOuterPointShare : follow));
    }
    RelaxLater(hair);
    Strand::Settle(hair);
    return true;
}

bool ToolBrush::Brush(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, Hair& hair, float deltaTime) {
    if (hair.isVisuallyRemoved) return false;
    const Vec2 touch = Strand::ToLocal(hair, touchWorldPos);
    // Holding on is easier than catching: a strand of length 2 is caught within 0.24 and held
    // within 1. Strands shorter than 1 count as 1.
    const float radius = (hair.wasGrabbedLastFrame ? kNearHoldRadius : kNearCatchRadius) * std::max(hair.length, 1.0f);
    const int best = BestPointWithin(hair, touch, radius);
    if (best < 0) {
        Strand::LetGo(hair);
        return false;
    }
    // Comes after the search, as it overwrites the distances measured there, and before Drag,
    // which reads them.
    if (best == hair.hairPointsCount - 1 && hair.hairType() != HairTypeEnum::Afro) Strand::HoldByTip(hair, radius);
    // Must precede Hold, which sets the flag and would hide that the grab is new.
    if (!hair.wasGrabbedLastFrame) hair.grabbedTime = Game::time;

    const Vec2 motion = touch - Strand::ToLocal(hair, prevTouchWorldPos);
    Hold(hair, motion);
    Drag(hair, touch, motion, radius, deltaTime);
    return true;
}

void ToolBrush::Hold(Hair& hair, Vec2 motion) const {
    hair.wasGrabbedLastFrame = true;
    // GoDownStraight later reads this and touchDownFrames to weigh how far the released strand
    // drops.
    hair.deltaLocalTouch = motion;
    hair.touchDownFrames = _touchDownFrames;
}
