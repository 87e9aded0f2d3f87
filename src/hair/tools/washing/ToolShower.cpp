/*
 * Pours water straight down from the nozzle onto the strands and the face. Action passes each
 * strand to Shower, which finds the points under the water, weighs them down and rinses the
 * strand. ActionMainThread adds the splash on the head, with its voice, loop and lashes, and
 * paints drops where the touch meets the face. The nozzle's position and whether it is held come
 * from outside, through two public fields.
 */
#include "hair/tools/washing/ToolShower.h"

#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/colliders/CharacterColliderManager.h"
#include "character/parts/CharacterEyes.h"
#include "character/voice/CharacterAudio.h"
#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "core/sound/SimplyAudio.h"
#include "engine/physics/Collider.h"
#include "hair/tools/Strand.h"
#include "paint/PaintingManager.h"

namespace {

constexpr float kMinAffectRange = 0.2f;
constexpr float kWettingRate = 0.048f;  // for each point that is hit
constexpr float kWeight = 1.2f;
constexpr int kRelaxFrames = 10;
constexpr float kSplashWidth = 1.3f;
constexpr float kLashRange = 0.2f;
constexpr float kLashShrinkRate = 0.25f;
constexpr float kBouncePan = 0.3f;

// Called once for each point that is hit, so a strand with more points under the water gets wet
// faster. The drop grows with the index, so the tip sinks most: at length 1 and a step of 0.02,
// point 10 moves by 0.24.
void WeighDown(Hair& hair, size_t index, float deltaTime) {
    HairPoint& point = hair.hairpoints[index];
    hair.wetFactor += deltaTime * kWettingRate;
    // Points are in the strand's own space, so the world's up has to be turned into it first.
    point.p -= Vec2(hair.trans.InverseTransformDirection(kUp * (float(index) * kWeight * deltaTime * hair.length)));
    point.deltaP = {0.0f, -1.0f};
    hair.touchDownFrames = kRelaxFrames;
    hair.SetGoDownTotalFrames(kRelaxFrames);
}

}  // namespace

void ToolShower::Init() {
    HairTool::Init();
    // The extents are half the collider's size, so this is a reach to either side of the centre,
    // as ActionMainThread compares it.
    _headColliderWidth = kSplashWidth * character->characterReferences->colliders.headCollider->WorldBounds().extents.x;
}

void ToolShower::ActionStart(STTouch* touch, float deltaTime) {
    HairTool::ActionStart(touch, deltaTime);
    character->characterEyes->BeginColorLerpForAll();
}

void ToolShower::Action(const ToolAction& action) {
    if (!showerHandleGrabbed) return;
    _touchWorldPos = action.touchWorldPos;
    for (Hair* hair : Strands()) {
        // The water falls from the nozzle and not from the finger, which the head may still be
        // chasing.
        Shower(showerHandlePosition, action.deltaTime, *hair);
    }
    _triggerActionSound = true;
    KeepHairMoving();
}

// Only x counts, whatever the height. A point is hit when it is near the water or when the segment
// leading to it crosses the water: with points at 0.3 and 0.9 and water at 0.6, both are too far
// off, yet the second is hit. Point 0 is never moved.
void ToolShower::Shower(const Vec3& touchWorldPos, float deltaTime, Hair& hair) {
    const float water = touchWorldPos.x;
    bool hit = false;
    float before = hair.trans.position.x;
    for (size_t i = 1; i < hair.hairpoints.size(); ++i) {
        const float x = Strand::ToWorld(hair, hair.hairpoints[i].p).x;
        const bool straddled = water >= std::min(before, x) && water <= std::max(before, x);
        // Taken before WeighDown shifts the point, so the next segment is tested from where it
        // stood.
        before = x;
        if (!straddled && std::abs(water - x) >= kMinAffectRange) continue;
        hit = true;
        // A hidden strand is neither wetted nor moved, but it still counts as hit and gets rinsed
        // below.
        if (!hair.isVisuallyRemoved) WeighDown(hair, i, deltaTime);
    }
    if (!hit) return;
    Strand::Rinse(hair);
    hair.UpdateColors();
    Strand::Settle(hair);
    _didAffectCharacter = true;
}

void ToolShower::ActionMainThread(const ToolAction& action) {
    const float offCentre = std::abs(showerHandlePosition.x - character->GetNode().Position().x);
    if (showerHandleGrabbed && offCentre <= _headColliderWidth) SplashOnHead();
    HairTool::ActionMainThread(action);
    PaintDrops(*action.touch);
}

void ToolShower::SplashOnHead() {
    RequestLoop(AnimatorLoopType::ShowerLoop);
    if (CharacterAudio* voice = IdleVoice()) voice->PlayShowerLoopUpdate();
    _watterHittingHeadSource =
        SimplyAudio::Instance()->PlayLoop(waterHittingHeadLoop, _watterHittingHeadSource, _touchWorldPos);
    character->characterEyes->AddBaseScaleDeltaForSideWithinRange(showerHandlePosition, kLashRange,
                                                                  -kLashShrinkRate * Game::deltaTime, true);
}

void ToolShower::PaintDrops(const STTouch& touch) const {
    const Game& game = *Game::Instance();
    const FaceHit face = game.characterColliderManager->TryToGetCharacterTextureCoordinate(touch, true);
    if (!face) return;
    // Hits higher up the texture are painted at the clamp's height.
    const Vec2 uv(face.textureCoord.x, std::min(face.textureCoord.y, waterdroppletTexturehHeightClamp));
    game.paintingManager->MakeDraw(uv, *waterdroppletBrushSettings, &PaintingManager::defaultWhiteGradient, false,
                                   false, true, waterdroppletBrushsCooldown);
    game.paintingManager->MakeDraw(uv, *waterdroppletEraseBrushSettings, nullptr, false, false, true,
                                   waterdroppletBrushsCooldown);
}

void ToolShower::ActionEnd(STTouch* touch, float deltaTime) {
    HairTool::ActionEnd(touch, deltaTime);
    SimplyAudio::Instance()->PlayEffect(showerHandleReleaseSound, _touchWorldPos);
}

void ToolShower::PlayReleaseSound(float velocityVolume) {
    // Reading the flag also clears it, so a second release stays silent until the flag is set
    // again.
    if (!std::exchange(_playedSelectSound, false)) return;
    AudioManager::PlayEffect(showerHandleReleaseBounceSound, kBouncePan, velocityVolume);
}
