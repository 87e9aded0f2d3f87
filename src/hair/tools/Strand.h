#pragma once

#include "hair/strand/Hair.h"

// The steps that the hair tools share. All are usable on the hair worker.
namespace Strand {

// For Hair::RemoveAttachedParticleAt.
inline constexpr int kAllBlobs = -1;
// Shorter strands stay where a tool leaves them.
inline constexpr float kShortestThatRelaxes = 0.2f;
// What is left of a strand that has been shaved off.
inline constexpr float kStubbleLength = 0.08f;

// A world point in the strand's plane, and back.
inline Vec2 ToLocal(const Hair& hair, const Vec3& worldPoint) {
    return hair.trans.InverseTransformPoint(worldPoint);
}
inline Vec3 ToWorld(const Hair& hair, Vec2 point) {
    return hair.trans.TransformPoint({point, 0.0f});
}

// The index of the first control point that is closer than `radius`, or -1.
int FirstPointWithin(const Hair& hair, Vec2 point, float radius);
// Moves a control point, and leaves it this share of the move as an impulse to bend by.
void DragPoint(Hair& hair, size_t index, Vec2 move, float impulse = 1.0f);
// A strand held by its tip follows most there and least at its root.
void HoldByTip(Hair& hair, float radius);
// Brings the moved points back to the strand's length and asks for a redraw.
void Settle(Hair& hair, float lengthMultiplier = 1.0f);
// Marks it as not held, and lets it sink if it still should.
void LetGo(Hair& hair);
// All its blobs fly off; from the origin, they just drop.
void Rinse(Hair& hair, const Vec3& awayFrom = {});

}  // namespace Strand
