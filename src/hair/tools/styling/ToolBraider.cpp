/*
 * Braids one strand per stroke: Action takes the nearest, keeps it until the lift and calls Braid,
 * which moves and folds the points and then lets the base class wind and switch the type. The
 * strand itself carries its progress in touchDownFrames, braidTouchWorldPos and braidHair. That
 * lets Tick go on with a released strand through FinishLooseBraids, using the same Braid call
 * without a finger. The tool manager is asked for these updates at the lift and told when none are
 * left.
 */
#include "hair/tools/styling/ToolBraider.h"

#include "character/Character.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/tools/Strand.h"
#include "hair/types/HairType.h"
#include "salon/tools/ToolManager.h"

namespace {

constexpr float kReachSquared = 0.2f;
constexpr float kZigZagFrames = 30.0f;
constexpr float kBraidLoopSoundTime = 0.2f;

// Where a point is drawn to while the strand folds up: at right angles to the segment before it.
Vec2 ZigZagTarget(const Hair& hair, size_t index, float side) {
    const std::vector<HairPoint>& points = hair.hairpoints;
    // The first point has no segment before it and is drawn into the root.
    if (index == 1) return points[0].p;
    const Vec2 before = points[index - 1].p - points[index - 2].p;
    return points[index - 1].p + Vec2(before.y, -before.x) * (side * hair.uniqueRandom01);
}

}  // namespace

void ToolBraider::Init() {
    ToolCurlStraightenFrizz::Init();
    transitionSpeed = 2.0f;
    hairFactorTarget = 2.0f * HairType::afroFactorToTransitionAt;
}

void ToolBraider::ActionStart(STTouch* touch, float /*deltaTime*/) {
    AudioManager::PlayEffect(braidStartSound, PanOf(*touch));
    _closestHair = nullptr;
}

void ToolBraider::Action(const ToolAction& action) {
    _triggerActionSound = true;
    _touchPosX = action.touch->Position.x;
    // Tried again on each step until a strand is in reach; after that the choice stands for the
    // whole stroke.
    if (!_closestHair) TakeClosestHair(action.touchWorldPos);
    if (!_closestHair) return;

    Hair& hair = *_closestHair;
    hair.touchDownFrames = action.touch->FramesDown;
    hair.braidTouchWorldPos = action.touchWorldPos;
    Braid(Strand::ToLocal(hair, action.touchWorldPos), Strand::ToLocal(hair, action.prevTouchWorldPos), hair,
          action.deltaTime);
    // Once the type has switched the flag is not raised again, or it would undo the clearing in
    // Braid.
    if (hair.hairType() == HairTypeEnum::Braid) return;
    hair.braidHair = true;
    _braidSoundTimer = kBraidLoopSoundTime;
}

void ToolBraider::TakeClosestHair(const Vec3& touchWorldPos) {
    _closestHair = ClosestHairToTouch(touchWorldPos, kReachSquared);
    if (!_closestHair) return;
    for (HairPoint& point : std::span(_closestHair->hairpoints).subspan(1)) {
        // Measured once, when the strand is taken, and read by Braid for the rest of the work to
        // decide how strongly each point follows. The root is left out, as ToolBand keeps its mark
        // there.
        point.distance = Distance(point.p, Strand::ToLocal(*_closestHair, touchWorldPos));
    }
}

void ToolBraider::Braid(Vec2 touchLocalPos, Vec2 prevTouchLocalPos, Hair& hair, float deltaTime) {
    const AnimationCurveManager& curves = *AnimationCurveManager::Instance();
    const Vec2 motion = touchLocalPos - prevTouchLocalPos;
    // Reaches 1 after 30 frames, which ends the folding; 15 frames give 0.5 and an animated width
    // of 1.
    const float progress = float(hair.touchDownFrames) / kZigZagFrames;
    const float snap = curves.braidSnapStartCurve.Evaluate(progress) * deltaTime;
    const float side =
        Sign(character->characterHairs->hairCenterTrans.position.x - Strand::ToWorld(hair, hair.hairpoints[1].p).x);
    // Read before UpdateHairFactor, which may switch the type during this very step.
    const bool braided = hair.hairType() == HairTypeEnum::Braid;

    // From tip to root, because each target is built from the two points before it, and these must
    // still be where the last step left them.
    for (size_t i = hair.hairpoints.size() - 1; i > 0; --i) {
        HairPoint& point = hair.hairpoints[i];
        point.p += motion * (1.0f + 0.5f * curves.braidDistanceMoveCurve.Evaluate(point.distance));
        if (progress < 1.0f && !braided) point.p += (ZigZagTarget(hair, i, side) - point.p) * snap;
    }
    if (!braided) hair.UpdateAnimatedWidth(2.0f * progress);
    // The exact comparison works because Tighten caps the factor with min, so a full braid lands
    // on 1 itself.
    if (braided && hair.hairTypeFactor == 1.0f) hair.braidHair = false;
    Strand::Settle(hair);
    // A strand too short for a whole braid is as done as it can be, and would otherwise twitch for ever.
    if (!UpdateHairFactor(hair, deltaTime) && hair.hairTypeFactor < 1.0f) hair.braidHair = false;
}

void ToolBraider::OnHairPop(Hair& hair) {
    const int variations = activeBraidType.braidTypeVariations;
    // The cap matters when the random number is 1: four variations would give 4, and the last
    // column is 3. Zero variations give column 0.
    const int variation = std::min(int(_perFrameRandom01 * float(variations)), std::max(variations - 1, 0));
    hair.customLineRenderer->hairTypeVarietyUVOffset =
        float(variation) * kAtlasColumn + activeBraidType.braidTypeUvOffset;
}

void ToolBraider::ActionEnd(STTouch* touch, float deltaTime) {
    ToolCurlStraightenFrizz::ActionEnd(touch, deltaTime);
    // Letting go of the pointer also lets FinishLooseBraids work on this strand, since it skips
    // the held one.
    const Hair* released = std::exchange(_closestHair, nullptr);
    if (!released || !released->braidHair) return;
    _pendingBraids = true;
    Game::Instance()->toolManager->RequestPendingUpdates(this);
}

void ToolBraider::Tick() {
    ToolCurlStraightenFrizz::Tick();
    if (_pendingBraids) FinishLooseBraids();
    if (_braidSoundTimer > 0.0f) PlayBraidLoop();
}

// On the main thread, which is safe: the worker is idle while the scene ticks.
void ToolBraider::FinishLooseBraids() {
    _pendingBraids = false;
    for (Hair* hair : Strands()) {
        // The held strand is advanced by Action, and doing it here too would braid it at double
        // speed.
        if (hair == _closestHair || !hair->braidHair) continue;
        // Stands in for the finger's frame count, so the folding runs to its end.
        ++hair->touchDownFrames;
        const Vec2 touch = Strand::ToLocal(*hair, hair->braidTouchWorldPos);
        // The same position twice means no motion: the strand folds without being led along.
        Braid(touch, touch, *hair, Game::deltaTime);
        _pendingBraids = true;
    }
    if (!_pendingBraids) Game::Instance()->toolManager->FinishPendingUpdates(this);
}

void ToolBraider::PlayBraidLoop() {
    const bool big = activeBraidType.IsBig();
    // A reference, so each size keeps its own source and the returned one is passed in again on
    // the next tick.
    SASource*& source = big ? _braidBigLoopSource : _braidSmallLoopSource;
    source = AudioManager::PlayLoop(big ? braidBigLoopSound : braidSmallLoopSound, source,
                                    AudioManager::GetPan(_touchPosX), 1.0f, 1.0f);
    // Action refills this to 0.2 s while it works on a strand that is not yet a braid, so the loop
    // outlasts the last such step briefly.
    _braidSoundTimer -= Game::deltaTime;
}
