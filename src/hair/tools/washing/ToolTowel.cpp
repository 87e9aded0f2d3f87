/*
 * Rubs the hair dry and wipes the face in one stroke. Action hands each strand to Comb, which
 * tests whether the towel reaches it, dries and rinses it, and lets Tousle drag its points.
 * ActionMainThread shrinks the lashes, wipes the paint and feeds the particles. Comb leaves a
 * capped distance in every point for Tousle, so the two must run in that order and with the same
 * radius.
 */
#include "hair/tools/washing/ToolTowel.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimator.h"
#include "character/colliders/CharacterColliderManager.h"
#include "character/parts/CharacterEyes.h"
#include "core/game/Game.h"
#include "hair/tools/Strand.h"
#include "paint/BrushSettings.h"
#include "paint/PaintingManager.h"
#include "paint/effects/MakeupEffectManager.h"
#include "paint/effects/MakeupParticleFX.h"
#include "render/particles/ParticleEffectsManager.h"

namespace {

constexpr float kCatchRadius = 0.3f;
constexpr float kHoldRadius = 0.6f;
constexpr float kDryingRate = 0.12f;
constexpr float kFollow = 3.0f;
constexpr float kImpulse = 0.5f;
constexpr float kRelaxFrames = 10.0f;
constexpr float kAfroRelaxFrames = 2.0f;
constexpr float kSlowestHeard = 0.002f;

constexpr float kLashRange = 0.2f;
constexpr float kLashShrinkAMetre = 0.12f;
constexpr float kFastestLashShrink = 0.25f;
constexpr float kEndsWithTheStroke = -1.0f;

}  // namespace

void ToolTowel::Init() {
    HairTool::Init();
    // The brush names the effect, so it has to be set before Init. The later calls allow for there
    // being no effect.
    _particleFX = _particleEffectsManager->makeupEffectManager->GetEffectByType(eraseBrushSettings->particleFXType);
}

void ToolTowel::Select(bool playerSelected) {
    HairTool::Select(playerSelected);
    Game::Instance()->paintingManager->StopDraw();
}

void ToolTowel::ActionStart(STTouch* touch, float deltaTime) {
    HairTool::ActionStart(touch, deltaTime);
    // The lashes fade from the colours that they have now.
    character->characterEyes->BeginColorLerpForAll();
    Acting().InteractionAreaStart(CharacterInteractionAreaType::Face, *touch);
    if (_particleFX) _particleFX->OnStart(*touch);
}

void ToolTowel::Action(const ToolAction& action) {
    if (!action.touch) return;
    _touchDownFrames = action.touch->FramesDown;
    bool rubbed = false;
    for (Hair* hair : Strands()) {
        // The |= runs Comb on every strand, where a short-circuiting || would stop at the first
        // one rubbed.
        rubbed |= Comb(action.touchWorldPos, action.prevTouchWorldPos, action.deltaTime, *hair);
    }
    // A towel held still goes on drying the hair, but it sets off neither the sound nor the effect
    // on the character.
    if (!_triggerActionSound && rubbed && Speed(action) > kSlowestHeard)
        _triggerActionSound = _didAffectCharacter = true;
    KeepHairMoving();
}

bool ToolTowel::Comb(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, float dt, Hair& hair) const {
    const Vec2 touch = Strand::ToLocal(hair, touchWorldPos);
    // A strand already held has twice the reach, so it does not slip away easily. Above length 1
    // the reach also scales with half the length: at length 3 it is 0.45 to catch and 0.9 to hold.
    const float radius =
        (hair.wasGrabbedLastFrame ? kHoldRadius : kCatchRadius) * (hair.length > 1.0f ? hair.length * 0.5f : 1.0f);
    for (HairPoint& point : hair.hairpoints) {
        // The cap keeps radius minus distance from going negative, so Tousle leaves points out of
        // reach where they are instead of pushing them backwards.
        point.distance = std::min(Distance(point.p, touch), radius);
    }
    const auto nearest = std::ranges::min_element(hair.hairpoints, {}, &HairPoint::distance);
    // The strand must have at least one point, as the nearest is read at once. A distance equal to
    // the radius means that none was within reach.
    if (nearest->distance >= radius) {
        Strand::LetGo(hair);
        return false;
    }

    hair.wetFactor -= dt * kDryingRate;
    Strand::Rinse(hair);
    hair.UpdateColors();
    // A hidden strand is dried and rinsed but not moved, and still counts as rubbed.
    if (hair.isVisuallyRemoved) return true;
    if (&*nearest == &hair.hairpoints.back()) Strand::HoldByTip(hair, radius);
    // Both positions go through the strand's present transform, so their difference is the towel's
    // motion alone.
    Tousle(hair, touch - Strand::ToLocal(hair, prevTouchWorldPos), radius);
    return true;
}

void ToolTowel::Tousle(Hair& hair, Vec2 motion, float radius) const {
    // The time is stamped only on the first frame of a hold.
    if (!std::exchange(hair.wasGrabbedLastFrame, true)) hair.grabbedTime = Game::time;
    hair.deltaLocalTouch = motion;
    hair.touchDownFrames = _touchDownFrames;
    for (size_t i = 1; i < hair.hairpoints.size(); ++i) {
        // The drag fades to nothing at the edge: with a radius of 0.3, a point 0.1 away follows a
        // motion of 0.1 by 0.06.
        Strand::DragPoint(hair, i, motion * (kFollow * (radius - hair.hairpoints[i].distance)), kImpulse);
    }
    Strand::Settle(hair);
    if (hair.length <= Strand::kShortestThatRelaxes) return;
    const float frames = hair.hairType() == HairTypeEnum::Afro ? kAfroRelaxFrames : kRelaxFrames;
    // The random share spreads the relaxing out: at 0.5 it takes 15 frames, or 3 for afro hair.
    hair.SetGoDownTotalFrames(int(frames + _perFrameRandom01 * frames));
}

void ToolTowel::ActionMainThread(const ToolAction& action) {
    HairTool::ActionMainThread(action);
    const Game& game = *Game::Instance();
    STTouch& touch = *action.touch;
    Acting().InteractionAreaUpdate(CharacterInteractionAreaType::Face, touch);

    // The shrinking grows with speed up to a speed of about 2.08, where the cap takes over.
    const float wiped = std::min(Speed(action) * kLashShrinkAMetre, kFastestLashShrink) * action.deltaTime;
    character->characterEyes->AddBaseScaleDeltaWithRange(action.touchWorldPos, kLashRange, -wiped, true);
    if (const FaceHit face = game.characterColliderManager->TryToGetCharacterTextureCoordinate(touch, true)) {
        game.paintingManager->MakeDraw(face.textureCoord, *eraseBrushSettings, &PaintingManager::defaultWhiteGradient,
                                       false, false, true, kEndsWithTheStroke);
    }
    if (_particleFX) _particleFX->OnUpdate(touch);
}

void ToolTowel::ActionEnd(STTouch* touch, float deltaTime) {
    HairTool::ActionEnd(touch, deltaTime);
    Acting().InteractionAreaEnd(CharacterInteractionAreaType::Face, *touch);
    if (_particleFX) _particleFX->OnEnd(*touch);
}
