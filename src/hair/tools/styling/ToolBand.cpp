/*
 * Moves each strand through three states: free, hooked and springing back. Band picks the state on
 * every step from the root's distance mark and the time of the last change, and hands over to
 * Stretch, SetHooked or SpringBack. SetHooked stores the shape at both ends of a pull, and
 * SpringBack blends between those two. A strand needs at least its root point, since the mark is
 * read before anything else.
 */
#include "hair/tools/styling/ToolBand.h"

#include "core/game/AnimationCurveManager.h"
#include "core/util/Utils.h"
#include "hair/tools/Strand.h"

namespace {

// The root is never measured by this tool, so its distance marks a hooked strand.
constexpr float kHooked = -1.0f;
constexpr int kNoPoint = -1;
constexpr float kHookReach = 0.1f;
constexpr float kStrongestPull = 40.0f;
constexpr float kSlipsOutAt = 0.9f;
constexpr float kSpringBackTime = 1.0f;

bool IsUnderFinger(const Hair& hair, Vec2 touch) {
    // Segments are tested, not points, so the finger also catches a strand between two widely
    // spaced points.
    for (size_t i = 1; i < hair.hairpoints.size(); ++i) {
        if (Utils::SegmentToPointDistance(hair.hairpoints[i - 1].p, hair.hairpoints[i].p, touch) < kHookReach)
            return true;
    }
    return false;
}

// Hooks or frees it, keeping the shape that it has now.
void SetHooked(Hair& hair, bool hooked, float time) {
    hair.hairpoints[0].distance = hooked ? kHooked : 0.0f;
    hair.hairBandStartAnimationTime = time;
    if (hooked) hair.hairBandClosestIndex = kNoPoint;
    for (HairPoint& point : hair.hairpoints) {
        (hooked ? point.hairBandOriginalLocalPos : point.hairBandModifiedLocalPos) = point.p;
    }
}

void Stretch(Hair& hair, Vec2 touch, float deltaTime, float time) {
    const int last = hair.hairPointsCount - 1;
    const float reach = Distance(hair.hairpoints[0].p, touch);
    // The further the finger is from the root, the nearer to the tip it holds: with last 10,
    // length 2 and reach 1 this is 5.5, cut to 5. A strand without length is held at its tip.
    const int held = int(Lerp(1.0f, float(last), hair.length > 0.0f ? reach / hair.length : 1.0f));
    // A new held point restarts the snap curve, so the pull on it builds up afresh.
    if (hair.hairBandClosestIndex != kNoPoint && hair.hairBandClosestIndex != held)
        hair.hairBandStartAnimationTime = time;
    hair.hairBandClosestIndex = held;

    const Curve& snap = AnimationCurveManager::Instance()->bandSnapStartCurve;
    const float strength = kStrongestPull * snap.Evaluate(time - hair.hairBandStartAnimationTime);
    const Vec2 pull = (touch - hair.hairpoints[size_t(held)].p) * (deltaTime * strength);
    for (int i = held; i <= last; ++i) {
        // Points nearer the tip follow less. Holding point 5, that one takes a fifth of the pull
        // and point 10 a tenth.
        hair.hairpoints[size_t(i)].p += pull / float(i);
    }
    if (held == last && reach > kSlipsOutAt * hair.length) SetHooked(hair, false, time);
    Strand::Settle(hair);
}

// Swings round the root, and may overshoot either end.
Vec2 Swing(Vec2 from, Vec2 to, float t) {
    // Without a direction at one end there is no angle to turn through, so the blend is straight.
    if (Normalized(from) == Vec2() || Normalized(to) == Vec2()) return LerpUnclamped(from, to, t);
    const Vec3 direction = AngleAxis(SignedAngle(from, to) * t, kForward) * Vec3(Normalized(from), 0.0f);
    return direction * LerpUnclamped(Length(from), Length(to), t);
}

void SpringBack(Hair& hair, float age) {
    const float progress = AnimationCurveManager::Instance()->bandSnapEndCurve.Evaluate(age);
    for (HairPoint& point : std::span(hair.hairpoints).subspan(1)) {
        // Computed from the two stored shapes and not from the current position, so steps do not
        // add up and the frame rate does not alter the path.
        point.p = Swing(point.hairBandModifiedLocalPos, point.hairBandOriginalLocalPos, progress);
    }
    hair.UpdatePositions();
}

}  // namespace

void ToolBand::Action(const ToolAction& action) {
    for (Hair* hair : Strands()) {
        Band(action.touchWorldPos, *hair, action.deltaTime, action.time);
    }
}

void ToolBand::Band(const Vec3& touchWorldPos, Hair& hair, float deltaTime, float time) {
    const Vec2 touch = Strand::ToLocal(hair, touchWorldPos);
    if (hair.hairpoints[0].distance == kHooked) return Stretch(hair, touch, deltaTime, time);
    if (IsUnderFinger(hair, touch)) return SetHooked(hair, true, time);
    const float age = time - hair.hairBandStartAnimationTime;
    if (age < kSpringBackTime) SpringBack(hair, age);
}

void ToolBand::ActionEnd(STTouch* /*touch*/, float /*deltaTime*/) {
    for (Hair* hair : Strands()) {
        hair->hairpoints[0].distance = 0.0f;
        // Makes the age infinite, so the next stroke does not spring these strands back.
        hair->hairBandStartAnimationTime = -kInfinity;
    }
}
