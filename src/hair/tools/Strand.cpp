/*
 * Small steps on one strand that the tools chain: measure or hold, drag points, then Settle.
 * Dragging alone may overstretch segments, so Settle has to come last.
 */
#include "hair/tools/Strand.h"

namespace Strand {

int FirstPointWithin(const Hair& hair, Vec2 point, float radius) {
    for (size_t i = 0; i < hair.hairpoints.size(); ++i) {
        if (Distance(hair.hairpoints[i].p, point) < radius) return int(i);
    }
    return -1;
}

void DragPoint(Hair& hair, size_t index, Vec2 move, float impulse) {
    HairPoint& point = hair.hairpoints[index];
    // Taken before the point moves, as the impulse is split along the old segment. The root has no
    // segment, so index must be at least 1.
    const Vec2 along = Normalized(point.p - hair.hairpoints[index - 1].p);
    point.deltaP = Vec2(Dot(move, Vec2(-along.y, along.x)), Dot(move, along)) * impulse;
    point.p += move;
}

void HoldByTip(Hair& hair, float radius) {
    constexpr float kShortestHeldByTip = 0.15f;
    constexpr float kGripPerPoint = 0.1f;
    if (hair.length <= kShortestHeldByTip) return;
    for (size_t i = 0; i + 1 < hair.hairpoints.size(); ++i) {
        // A smaller distance makes a point follow more. With radius 0.5 the root gets 0.5 and
        // point 3 gets 0.35, while the tip keeps its measured distance.
        hair.hairpoints[i].distance = radius * (1.0f - kGripPerPoint * float(i));
    }
}

void Settle(Hair& hair, float lengthMultiplier) {
    hair.LimitLength(lengthMultiplier);
    hair.UpdatePositions();
}

void LetGo(Hair& hair) {
    hair.wasGrabbedLastFrame = false;
    if (hair.goDownFramesLeft > 0) hair.UpdateHair();
}

void Rinse(Hair& hair, const Vec3& awayFrom) {
    constexpr float kRinsed = -0.1f;
    hair.shampooFactor = kRinsed;
    hair.RemoveAllShampooMovingAwayFrom(awayFrom);
}

}  // namespace Strand
