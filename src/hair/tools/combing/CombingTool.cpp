/*
 * Drags strands along with the finger and lets afro strands pass the motion on to their
 * neighbours. DragStrands stores the stroke, offers it to each affected strand through the virtual
 * DragStrand, and afterwards pushes the neighbours that were marked on the way. Implementations of
 * DragStrand build on FindGrab, Release and Drag, which share the distances stored in the points
 * and the flag wasGrabbedLastFrame. The main-thread hooks just pass the touch to the character's
 * combing area.
 */
#include "hair/tools/combing/CombingTool.h"

#include "character/animation/CharacterAnimator.h"
#include "core/game/AnimationCurveManager.h"
#include "engine/math/Random.h"
#include "hair/tools/Strand.h"

namespace {

constexpr float kDirectionSmoothing = 3.0f;
constexpr int kFramesToGoDown = 5;
constexpr float kSpeedOfLongestRelax = 5.0f;
constexpr float kCurveTravel = 40.0f;

constexpr float kFarthestMeasure = 0.75f;
constexpr float kGrabLead = 0.05f;
constexpr float kWidestCatchAngle = 120.0f;
constexpr float kCaughtThreshold = 0.75f;
constexpr float kTrailingThreshold = 0.8f;
constexpr float kLeadingThreshold = 1.0f;

constexpr float kAfroFollow = 3.0f * 0.07f;
constexpr float kAfroSlack = 1.01f;
constexpr int kMostNeighboursPushed = 30;
constexpr float kFarthestNeighbour = 0.2f;
constexpr size_t kTouchingPoint = 2;
constexpr float kPulledShare = 0.7f;
constexpr float kPushedShare = 0.4f;
constexpr float kFingerShare = 0.2f;
constexpr Vec2 kPushFollow{0.5f * 3.0f * 0.15f, 0.8f * 3.0f * 0.15f};

bool IsLongEnoughToPush(const Hair& hair) {
    return hair.length > hair.maxLength() * 0.1f;
}

bool Touch(const Hair& a, const Hair& b) {
    // Both strands need at least three points. Depth is ignored.
    const auto middle = [](const Hair& hair) { return Vec2(Strand::ToWorld(hair, hair.hairpoints[kTouchingPoint].p)); };
    return Distance(middle(a), middle(b)) <= kFarthestNeighbour;
}

}  // namespace

void CombingTool::Init() {
    HairTool::Init();
    _curves = AnimationCurveManager::Instance();
}

void CombingTool::ActionStart(STTouch* touch, float /*deltaTime*/) {
    Acting().InteractionAreaStart(CharacterInteractionAreaType::Combing, *touch);
    _hasDraggedHair = false;
}

void CombingTool::ActionMainThread(const ToolAction& action) {
    HairTool::ActionMainThread(action);
    Acting().InteractionAreaUpdate(CharacterInteractionAreaType::Combing, *action.touch);
}

void CombingTool::ActionEnd(STTouch* touch, float deltaTime) {
    HairTool::ActionEnd(touch, deltaTime);
    Acting().InteractionAreaEnd(CharacterInteractionAreaType::Combing, *touch);
    _hasDraggedHair = false;
}

bool CombingTool::DragStrands(const ToolAction& action, int mostExtraRelaxFrames) {
    _touchWorldPos = action.touchWorldPos;
    _prevTouchWorldPos = action.prevTouchWorldPos;
    _neighborHairsToProcess = 0;
    // Faster strokes sink for longer: at speed 2.5 and a maximum of 5 this gives 2 frames.
    _extraFramesGoDownBasedOnTouch = int(Lerp(0.0f, float(mostExtraRelaxFrames), Speed(action) / kSpeedOfLongestRelax));
    const Vec2 direction = Normalized(Vec2(_prevTouchWorldPos - _touchWorldPos));
    // The exchange stores the unsmoothed direction, so the blend spans just two updates. At a
    // deltaTime of 0.02 the new direction weighs 0.06.
    const Vec2 smoothed =
        Lerp(std::exchange(_prevTouchDir, direction), direction, action.deltaTime * kDirectionSmoothing);

    bool dragged = false;
    for (Hair* hair : Strands()) {
        if (Affects(*hair)) dragged |= DragStrand(action, smoothed, *hair);
        // Blobs go from all strands under the finger, including those of locations this tool does
        // not affect.
        hair->RemoveAttachedParticleAt(_touchWorldPos, Strand::kAllBlobs);
    }
    KeepHairMoving();
    if (!dragged) return false;

    _pendingToApplySmartHair = false;
    _hasDraggedHair = true;
    // Has to wait for the loop, as strands that the finger itself holds are left out and that is
    // known only now.
    PushMarkedNeighbours();
    return true;
}

std::optional<float> CombingTool::FindGrab(Hair& hair, Vec2 touch, Vec2 touchDir, float catchRadius, float holdRadius) {
    const Vec2 back = hair.trans.InverseTransformDirection({touchDir, 0.0f});
    for (HairPoint& point : std::span(hair.hairpoints).subspan(1)) {
        const Vec2 toTouch = touch - point.p;
        const float distance = Length(toTouch);
        // Positive when the point lies ahead of the finger. The small lead also admits points just
        // passed: for a unit direction, one 0.03 behind still gives 0.02.
        const float lead = Dot(back, toTouch + back * kGrabLead);
        // The cap equals the smallest threshold returned here, so threshold minus distance cannot
        // turn negative and drag a point backwards. Points after the caught one keep their earlier
        // distance.
        point.distance = std::min(distance, kFarthestMeasure);
        if (hair.wasGrabbedLastFrame && lead > 0.0f) return kTrailingThreshold;
        if (hair.wasGrabbedLastFrame && lead < 0.0f && distance < holdRadius) return kLeadingThreshold;
        if (lead > 0.0f && distance < catchRadius && Angle(back, toTouch) < kWidestCatchAngle) return kCaughtThreshold;
    }
    return {};
}

// Needs a point besides the root. Of equally near points, the one closer to the root wins.
size_t CombingTool::NearestMeasuredPoint(const Hair& hair) {
    const auto& points = hair.hairpoints;
    return size_t(std::ranges::min_element(points.begin() + 1, points.end(), {}, &HairPoint::distance) -
                  points.begin());
}

void CombingTool::Release(Hair& hair, float holdRadius) {
    hair.wasGrabbedLastFrame = false;
    if (hair.hairpoints[NearestMeasuredPoint(hair)].distance > holdRadius) Strand::LetGo(hair);
}

void CombingTool::Drag(Hair& hair, Vec2 touch, Vec2 motion, float threshold, float deltaTime) {
    // The curve advances with the finger's motion, so a resting finger leaves it where it is.
    hair.hairMovementTime += LengthSquared(motion) * deltaTime * kCurveTravel / _curves->currentCombHairCurve().length;
    // Keeps the fraction so that the curve repeats: 1.3 becomes 0.3.
    if (hair.hairMovementTime > 1.0f) hair.hairMovementTime = std::fmod(hair.hairMovementTime, 1.0f);
    if (hair.hairType() == HairTypeEnum::Afro) {
        BrushAfro(hair, motion, MovementFactor(hair), threshold, touch);
    } else {
        BrushStraight(hair, motion, MovementFactor(hair), threshold);
    }
    RelaxLater(hair);
}

float CombingTool::MovementFactor(const Hair& hair) const {
    return _curves->currentCombHairCurve().curve.Evaluate(hair.hairMovementTime);
}

void CombingTool::RelaxLater(Hair& hair) const {
    if (hair.length <= Strand::kShortestThatRelaxes) return;
    // A straight strand with 3 extra frames gets 8 and a random part bounded by 4. The spread
    // keeps strands from all stopping together.
    const int frames = kFramesToGoDown + (hair.hairType() == HairTypeEnum::Afro ? 0 : _extraFramesGoDownBasedOnTouch);
    hair.SetGoDownTotalFrames(frames + Random::Range(0, frames / 2));
}

void CombingTool::BrushStraight(Hair& hair, Vec2 mp, float movementFactor, float threshold) {
    for (size_t i = 1; i < hair.hairpoints.size(); ++i) {
        // The factor builds up along the strand: at 0.9, the third point gets 0.729 of the
        // vertical motion.
        mp.y *= movementFactor;
        // With threshold 0.75, a point at 0.375 moves 0.75 times the motion and one at 0.75 stays
        // put.
        Strand::DragPoint(hair, i, mp * (2.0f * (threshold - hair.hairpoints[i].distance)));
    }
    Strand::Settle(hair);
}

void CombingTool::BrushAfro(Hair& hair, Vec2 mp, float movementFactor, float threshold, Vec2 localTouchPos) {
    // Measured before the loop scales mp.y down, so the neighbours get the strength of the whole
    // motion.
    const float strength = Length(mp);
    float give = 0.1f;  // the root is stiff and the outer points are loose
    for (size_t i = 1; i < hair.hairpoints.size(); ++i) {
        HairPoint& point = hair.hairpoints[i];
        const float nearness = (threshold - 0.1f * point.distance) / threshold;
        mp.y *= movementFactor;
        point.p += mp * (kAfroFollow * (give + nearness * 0.3f));
        // Gives 0.1, 1.1, 3 and 5.5 for points 1 to 4. LimitLength then pulls the outer ones back
        // in.
        give = float(i * i) * 0.5f + Clamp01(give + 0.5f);
    }
    if (IsLongEnoughToPush(hair)) MarkNeighbours(hair, Sign(localTouchPos.x), strength);
    Strand::Settle(hair, kAfroSlack);
}

// Those on the finger's side are pushed, and those on the other are pulled after.
void CombingTool::MarkNeighbours(const Hair& hair, float side, float strength) {
    const Vec2 push = Normalized(Vec2(_touchWorldPos - _prevTouchWorldPos)) * strength;
    // Shared by both sides. The pushed side goes first, so a long row there leaves fewer strands
    // to pull.
    int budget = kMostNeighboursPushed;
    for (const bool pulling : {false, true}) {
        const auto towards = (side > 0.0f) != pulling ? &Hair::rightHairInfo : &Hair::leftHairInfo;
        for (const Hair* from = &hair; budget > 0; --budget) {
            Hair* neighbour = (from->*towards).h;
            // The walk ends at the first gap, so a push does not jump across a parting.
            if (!neighbour || !Touch(*from, *neighbour)) break;
            neighbour->pushDirec = push;
            neighbour->pulling = pulling;
            neighbour->neighbourHairUpdate = true;
            // A strand marked by two others counts twice but keeps just the last push.
            ++_neighborHairsToProcess;
            from = neighbour;
        }
    }
}

void CombingTool::PushMarkedNeighbours() {
    for (Hair* hair : Strands()) {
        // Stops early once the marks are used up. After double marks the count stays above zero
        // and the loop runs to the end.
        if (_neighborHairsToProcess <= 0) return;
        // Cleared before the checks below, so a skipped strand does not carry its mark into a
        // later stroke.
        if (!std::exchange(hair->neighbourHairUpdate, false)) continue;
        --_neighborHairsToProcess;
        if (hair->wasGrabbedLastFrame || hair->isVisuallyRemoved) continue;
        if (hair->hairType() != HairTypeEnum::Afro || !IsLongEnoughToPush(*hair)) continue;

        const Vec2 motion = Strand::ToLocal(*hair, _touchWorldPos) - Strand::ToLocal(*hair, _prevTouchWorldPos);
        const Vec2 push = hair->pushDirec * (hair->pulling ? kPulledShare : kPushedShare) + motion * kFingerShare;
        float give = 0.1f;
        for (HairPoint& point : std::span(hair->hairpoints).subspan(1)) {
            // The give is 0.1, 0.6 and then 1, so the root end hardly moves.
            point.p += push * kPushFollow * give;
            give = Clamp01(give + 0.5f);
        }
        Strand::Settle(*hair);
    }
}
