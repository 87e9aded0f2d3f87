/*
 * Pulls strands along with the finger and pitches the combing sound by its speed. DragStrand hands
 * a strand to CombHack, which works in the strand's local space: it looks for a grab, releases the
 * strand if there is none, and otherwise drags it by the finger's motion.
 */
#include "hair/tools/combing/ToolComb.h"

#include "hair/tools/Strand.h"

namespace {

constexpr int kMostExtraRelaxFrames = 2;
constexpr float kCatchRadius = 0.24f;
constexpr float kHoldRadius = 0.2f;
constexpr float kSwingShare = 0.1f;
constexpr float kSlowestHeard = 0.5f;
constexpr float kSpeedOfHighestPitch = 10.0f;
constexpr float kHighestPitch = 4.0f;

}  // namespace

void ToolComb::ActionStart(STTouch* touch, float deltaTime) {
    _prevTouchDir = {};
    CombingTool::ActionStart(touch, deltaTime);
}

void ToolComb::Action(const ToolAction& action) {
    if (DragStrands(action, kMostExtraRelaxFrames)) _didAffectCharacter = _didAffectHair = true;
    // A step too slow to be heard leaves _didAffectHair set, so a faster one after it can still
    // sound.
    if (_triggerActionSound || !_didAffectHair || Speed(action) <= kSlowestHeard) return;
    _triggerActionSound = true;
    _didAffectHair = false;
    _soundPitch = Lerp(1.0f, kHighestPitch, Speed(action) / kSpeedOfHighestPitch);
}

bool ToolComb::CombHack(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, Vec2 touchDir, Hair& hair,
                        float deltaTime) {
    if (hair.isVisuallyRemoved) return false;
    const Vec2 touch = Strand::ToLocal(hair, touchWorldPos);
    const std::optional<float> threshold = FindGrab(hair, touch, touchDir, kCatchRadius, kHoldRadius);
    if (!threshold) {
        Release(hair, kHoldRadius);
        return false;
    }
    const Vec2 motion = touch - Strand::ToLocal(hair, prevTouchWorldPos);
    hair.wasGrabbedLastFrame = true;
    // The swing grows with the grab's distance past the second point: 0.5 past it passes on 0.05
    // of the motion.
    hair.deltaLocalTouch = motion * ((*threshold - hair.hairpoints[1].distance) * kSwingShare);
    Drag(hair, touch, motion, *threshold, deltaTime);
    return true;
}
