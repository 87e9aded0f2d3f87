/*
 * Shortens strands where the finger lands on them or its path crosses them, and drops the severed
 * pieces. Action resets the piece count, runs Cut over the strands, and reports the cuts to the
 * reaction, which ActionMainThread counts down. Cut, ResetCutoffs and the piece count are static
 * because the trimmer and the razor share them.
 */
#include "hair/tools/cutting/ToolCut.h"

#include "core/boot/SharedGameState.h"
#include "engine/base/Guarded.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/tools/Strand.h"
#include "render/particles/ToolParticleSystem.h"

namespace {

constexpr float kShortestSnipInterval = 0.15f;
constexpr float kStartlingSpeed = 15.0f;
constexpr float kTapReach = 0.1f;
constexpr float kCrossingReach = 5.1f;
constexpr float kDry = 0.01f;
constexpr int kLowestColourPoint = 2;
constexpr int kTip = CustomLineRenderer::vertexCount - 1;

// Tests the finger's path against the pieces between neighbouring hairpoints, all in the strand's
// local space.
bool Crosses(const Hair& hair, Vec2 from, Vec2 to) {
    for (size_t i = 1; i < hair.hairpoints.size(); ++i) {
        if (ToolCut::SegmentsIntersect(hair.hairpoints[i - 1].p, hair.hairpoints[i].p, from, to)) return true;
    }
    return false;
}

// -1 when none is within reach.
int NearestRibbonPoint(const Hair& hair, Vec2 point, float reach) {
    // The reach shrinks to the best distance so far, so a later point must be strictly closer to
    // win.
    int nearest = -1;
    for (int i = 0; i <= kTip; ++i) {
        const float distance = Distance(Vec2(hair.customLineRenderer->points[size_t(i)].position), point);
        if (distance >= reach) continue;
        reach = distance;
        nearest = i;
    }
    return nearest;
}

}  // namespace

void ToolCut::Select(bool playerSelected) {
    HairTool::Select(playerSelected);
    if (_actionParticleSystem) _actionParticleSystem->maxEmitCountPerInterval = 1;
    _oneShotSoundPenaltyTime = kShortestSnipInterval;
}

void ToolCut::Deselect() {
    HairTool::Deselect();
    _didIgnoreIntersection = false;
}

void ToolCut::ActionStart(STTouch* /*touch*/, float /*deltaTime*/) {
    _didIgnoreIntersection = false;
    _reaction.BeginStroke();
}

void ToolCut::Action(const ToolAction& action) {
    ResetCutoffs();
    // True only for the first step after ActionStart or Deselect has cleared the flag; that step
    // has no path worth testing and cuts by nearness alone.
    const bool firstStep = !std::exchange(_didIgnoreIntersection, true);
    bool didCut = false;
    for (Hair* hair : Strands()) {
        if (hair->hairType() == HairTypeEnum::Eyebrows || !Affects(*hair)) continue;
        if (!Cut(action.touchWorldPos, action.prevTouchWorldPos, action.deltaTime, *hair, firstStep)) continue;
        didCut = true;
        _reaction.NoteCut(*hair);
    }
    if (!didCut) return;
    _pendingToApplySmartHair = false;
    _triggerActionSound = _didAffectCharacter = _didAffectHair = true;
    _reaction.Consider(*character, action, kStartlingSpeed);
}

void ToolCut::ActionMainThread(const ToolAction& action) {
    HairTool::ActionMainThread(action);
    _reaction.CountDown(*character);
}

void ToolCut::ResetCutoffs() {
    cutoffs = 0;
    _maxCutoffs = SharedGameState::Instance()->numberOfCutoffs;
}

bool ToolCut::Cut(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, float deltaTime, Hair& hair,
                  bool ignoreIntersection) {
    // A strand already at its minimum length is refused, so going over it again drops no more
    // pieces.
    if (hair.isVisuallyRemoved || hair.length <= hair.minLength()) return false;
    const Vec2 touch = Strand::ToLocal(hair, touchWorldPos);
    if (!ignoreIntersection && !Crosses(hair, Strand::ToLocal(hair, prevTouchWorldPos), touch)) return false;
    // A landing finger must be within 0.1 of a ribbon point. Once a crossing is proven the wide
    // reach serves only to find the nearest point.
    const int index = NearestRibbonPoint(hair, touch, ignoreIntersection ? kTapReach : kCrossingReach);
    // At the tip there is nothing beyond the point to cut off.
    if (index < 0 || index == kTip) return false;

    // With index 4, a length of 1.0 and 20 ribbon points in use, 5 / 20 leaves 0.25.
    const float left = float(index + 1) * hair.length / float(hair.lengthOfLineRenderer);
    hair.length = std::max(left, hair.minLength());
    // If the cut would go below the minimum length, accessories are removed from the root up, not
    // just from the cut.
    hair.TryRemoveAccessoriesAboveIndex(left < hair.minLength() ? 0 : index);
    DropPiece(hair, (touchWorldPos - prevTouchWorldPos) / deltaTime, index);
    // Wet hair keeps its colours here. On dry hair a cut at point 0 or 1 is coloured as if at
    // point 2.
    if (hair.wetFactor < kDry) hair.UpdateColorDueToCutAtPercentage(float(std::max(index, kLowestColourPoint)) / kTip);

    hair.UpdateHairTypeBasedOnLength();
    hair.UpdateColors();
    hair.LimitLength(1.0f);
    hair.UpdateShadowDueToLengthChange();
    hair.UpdateVisualsBasedOnHairTypeFactor(false);
    hair.UpdatePositions();
    hair.wasGrabbedLastFrame = true;
    return true;
}

void ToolCut::DropPiece(Hair& hair, const Vec3& velocity, int index) {
    // The cap limits only the falling pieces; the strand itself has already been shortened.
    if (cutoffs >= _maxCutoffs) return;
    Guarded("A cut piece", [&] {
        hair.CutOffHairFromIndex(velocity, index);
        // Counted after the call, so a piece that throws does not use up the allowance.
        ++cutoffs;
    });
}

bool ToolCut::SegmentsIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // A zero product lies on the line itself and counts as neither side, which is what rules out
    // mere touching.
    const auto opposite = [](float a, float b) { return (a > 0.0f && b < 0.0f) || (a < 0.0f && b > 0.0f); };
    return opposite(Direction(p3, p4, p1), Direction(p3, p4, p2)) &&
           opposite(Direction(p1, p2, p3), Direction(p1, p2, p4));
}

float ToolCut::Direction(Vec2 pi, Vec2 pj, Vec2 pk) {
    // For the line from (0, 0) to (1, 0), the point (0, 1) gives -1 and (0, -1) gives 1.
    return (pk - pi).x * (pj - pi).y - (pk - pi).y * (pj - pi).x;
}
