/*
 * Shaves strands near the finger, erases painted stubble and plays the scrape. Action asks once
 * whether there is foam and passes the answer to Razor, which cuts, nibbles or shaves off a
 * strand. ActionMainThread erases stubble, emits the puffs queued by ShaveOff and plays the foam
 * sound that Action asked for. ActionStart, ActionMainThread and ActionEnd open, update and close
 * the same interaction area.
 */
#include "hair/tools/shaving/ToolRazor.h"

#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimator.h"
#include "character/voice/CharacterAudio.h"
#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "core/sound/SASource.h"
#include "core/util/Utils.h"
#include "engine/base/Time.h"
#include "hair/blobs/HairAttachedParticlesManager.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/tools/Strand.h"
#include "hair/tools/cutting/ToolCut.h"
#include "paint/PaintingManager.h"

namespace {

constexpr float kDryReach = 0.05f;
constexpr float kFoamReach = 0.2f;
constexpr float kNibble = 0.049f;
constexpr int kNibbledPoints = 6;
constexpr float kReadyToShave = 0.07f;
constexpr float kSlowestHeard = 0.1f;
constexpr float kShortestScrapeInterval = 0.05f;
constexpr float kRootGuard = 0.1f;
constexpr float kEraseCoolDown = 0.2f;

// Takes a little off, once in a stroke.
void Nibble(Hair& hair) {
    // wasGrabbedLastFrame marks that the bite has been taken. While it stays set, later steps only
    // refresh the hair type and limit the length.
    if (!std::exchange(hair.wasGrabbedLastFrame, true)) {
        // A strand of 0.1 comes down to 0.051. If the result is below stubble length, it is set to
        // 0.07 instead and the strand is reset and dried.
        hair.length -= kNibble;
        if (hair.length < Strand::kStubbleLength) {
            hair.length = kReadyToShave;
            hair.ResetHair();
            hair.wetFactor = 0.0f;
        }
        hair.UpdateShadowDueToLengthChange();
        // The falling piece is the last six ribbon points and gets no velocity of its own.
        hair.CutOffHairFromIndex({}, hair.lengthOfLineRenderer - kNibbledPoints);
    }
    hair.UpdateHairTypeBasedOnLength();
    hair.LimitLength(1.0f);
}

// The stubble under a strand that still stands must stay.
bool GuardsStubble(const Hair& hair, const Tool::ToolAction& action) {
    // Back hair, strands already shaved with the razor and hidden ribbons do not hold the eraser
    // back.
    if (hair.isBackHair || hair.isShavedWithRazor || hair.customLineRenderer->isInvisible) return false;
    const Vec2 before = Strand::ToLocal(hair, action.prevTouchWorldPos);
    const Vec2 back = before - Strand::ToLocal(hair, action.touchWorldPos);
    const Vec2 fromRoot = before - hair.hairpoints[0].p;
    return Length(fromRoot - back * Dot(fromRoot, back)) < kRootGuard;
}

}  // namespace

void ToolRazor::Init() {
    HairTool::Init();
    _puffs.Init(stubbleParticles);
}

void ToolRazor::Unsetup() {
    HairTool::Unsetup();
    _puffs.Unsetup();
}

void ToolRazor::Select(bool playerSelected) {
    HairTool::Select(playerSelected);
    _oneShotSoundPenaltyTime = kShortestScrapeInterval;
    _puffs.OnSelect();
}

void ToolRazor::ActionStart(STTouch* touch, float deltaTime) {
    HairTool::ActionStart(touch, deltaTime);
    Acting().InteractionAreaStart(CharacterInteractionAreaType::Combing, *touch);
    _isShaving = false;
}

void ToolRazor::Action(const ToolAction& action) {
    ToolCut::ResetCutoffs();
    // Asked before the loop, which itself removes particles, so that all strands of the step get
    // the same answer.
    const bool foam = HairAttachedParticlesManager::Instance()->PositionWillRemoveParticle(action.touchWorldPos);
    for (Hair* hair : Strands()) {
        // Comes before the Affects test, so particles also come off strands that the razor leaves
        // alone.
        hair->RemoveAttachedParticleAt(action.touchWorldPos, Strand::kAllBlobs);
        if (!Affects(*hair)) continue;
        // The |= evaluates Razor for each affected strand, even once the flag is set; a
        // short-circuit || would skip the rest.
        _didAffectHair |= Razor(action.touchWorldPos, action.prevTouchWorldPos, *hair, action.deltaTime, foam);
    }
    if (!_didAffectHair) return;
    _pendingToApplySmartHair = false;
    _isShaving = _didAffectCharacter = true;

    // A slow step returns with _didAffectHair still set, so the scrape can sound once the finger
    // speeds up.
    if (_triggerActionSound || Speed(action) <= kSlowestHeard) return;
    (foam ? _playRemoveWithFoamSound : _triggerActionSound) = true;
    _didAffectHair = false;
}

bool ToolRazor::Razor(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, Hair& hair, float deltaTime,
                      bool extraCuttingDueToFoamParticle) {
    const bool foam = extraCuttingDueToFoamParticle;
    // Foam widens the reach from 0.05 to 0.2. The result is the index of a hairpoint, negative
    // when none is near.
    const int point =
        Strand::FirstPointWithin(hair, Strand::ToLocal(hair, touchWorldPos), foam ? kFoamReach : kDryReach);
    if (point < 0) return false;

    // With foam, a touch from the third hairpoint outwards cuts like the scissors, and one at the
    // first two falls through to ShaveOff.
    if (foam && point > 1) {
        ToolCut::Cut(touchWorldPos, prevTouchWorldPos, deltaTime, hair, false);
        return true;
    }
    // Without foam a standing strand is only nibbled; one shorter than stubble or already removed
    // is shaved off.
    if (!foam && hair.length >= Strand::kStubbleLength && !hair.isVisuallyRemoved) {
        Nibble(hair);
    } else {
        ShaveOff(hair);
    }
    hair.UpdatePositions();
    return true;
}

void ToolRazor::ShaveOff(Hair& hair) {
    hair.UpdateHairTypeBasedOnLength();
    hair.TryRemoveAccessoriesAboveIndex(0);
    hair.isVisuallyRemoved = true;
    // Puffs once for a shave: the flag stays set under further passes, until the lotion clears it.
    if (!std::exchange(hair.isShavedWithRazor, true)) _puffs.Queue(hair);
    hair.showStubble = false;
    // The length is set before ResetHair, LimitLength and the shadow update, so that they run on
    // the shaved strand.
    hair.length = Strand::kStubbleLength;
    hair.wetFactor = 0.0f;
    hair.ResetHair();
    hair.LimitLength(1.0f);
    hair.UpdateShadowDueToLengthChange();
    // The ribbon stays hidden until the lotion's Grow shows it again.
    hair.customLineRenderer->isInvisible = true;
    hair.customLineRenderer->SetShavedFrame(0);
}

void ToolRazor::ActionMainThread(const ToolAction& action) {
    HairTool::ActionMainThread(action);
    STTouch& touch = *action.touch;
    EraseStubble(action);
    _puffs.EmitQueued();
    PlayFoamSound(touch);
    // The head gives way under the razor on bare skin too.
    if (!_isShaving)
        _isShaving = Utils::Raycast(*character->characterReferences->colliders.headCollider, touch.ToRay());
    Acting().InteractionAreaUpdate(CharacterInteractionAreaType::Combing, touch);
    if (CharacterAudio* voice = IdleVoice()) voice->PlayShavingUpdate();
}

void ToolRazor::EraseStubble(const ToolAction& action) {
    // A single guarding strand holds the eraser back for the whole step.
    if (std::ranges::any_of(Strands(), [&](const Hair* hair) { return GuardsStubble(*hair, action); })) return;
    Game::Instance()->paintingManager->MakeDraw(*action.touch, *stubbleBrushSetting, nullptr, false, false, true,
                                                kEraseCoolDown);
    // Erasing counts as touching the character even when no strand was shaved.
    _didAffectCharacter = true;
}

void ToolRazor::PlayFoamSound(const STTouch& touch) {
    // While a scrape is playing no other starts. Requests made meanwhile are dropped when it ends,
    // so no late scrape follows.
    if (_foamRemoveSource) {
        if (!_foamRemoveSource->IsDone()) return;
        _foamRemoveSource = nullptr;
        _playRemoveWithFoamSound = false;
    } else if (_playRemoveWithFoamSound && Time::Now() > _lastTimePlayedOneShotSound + _oneShotSoundPenaltyTime) {
        _foamRemoveSource = AudioManager::PlayEffect(foamRemoveSound, PanOf(touch));
        // The time is shared with the one-shot sounds, so the pause before the next foam scrape is
        // measured from here.
        _lastTimePlayedOneShotSound = Time::Now();
        _playRemoveWithFoamSound = false;
    }
}

void ToolRazor::ActionEnd(STTouch* touch, float deltaTime) {
    HairTool::ActionEnd(touch, deltaTime);
    // A foam sound that was asked for but not yet played is dropped with the stroke.
    _playRemoveWithFoamSound = _isShaving = false;
    Acting().InteractionAreaEnd(CharacterInteractionAreaType::Combing, *touch);
}
