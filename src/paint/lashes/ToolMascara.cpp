/*
 * Paints, grows or wipes the lash nearest the finger while a touch lasts. Each action step picks a
 * lash, works on its colours or joint lengths, and then drives the particle effect, the eye's
 * interaction area and the pitch of the sound. The interaction area can call ReleaseEyeLash in the
 * middle of such a step; the lash is then dropped and the tool does no further work until the
 * touch ends. Effect and area start only with a step that did work.
 */
#include "paint/lashes/ToolMascara.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimator.h"
#include "character/colliders/CharacterColliderManager.h"
#include "character/parts/CharacterEyes.h"
#include "core/game/Game.h"
#include "core/touch/STTouch.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/MeshRenderer.h"
#include "paint/effects/MakeupEffectManager.h"
#include "paint/effects/MakeupParticleFX.h"
#include "render/particles/ParticleEffectsManager.h"

namespace {

constexpr float kEyelashDistanceThreshold = 0.8f;
constexpr float kReachAtRest = 0.08f;
constexpr float kReachAtSpeed = 0.12f;
constexpr float kLeastMoveToSwitchLid = 0.001f;  // of the screen
constexpr float kGrowStep = 0.04f;
constexpr float kStubLength = 0.1f;
constexpr float kLeastAudibleMotion = 0.0001f;
constexpr float kLowestPitch = 0.9f;
constexpr float kHighestPitch = 1.2f;
constexpr float kPitchRate = 10.0f;

// How far the finger moved over the face in this frame.
float Travel(const STTouch& touch) {
    // Both points go through the magnifier as it stands now, so a moving zoom does not count as
    // finger travel.
    const ZoomManager& magnifier = *Game::Instance()->zoomManager;
    return Distance(magnifier.GetZoomAreaWorldPosition(touch.Position),
                    magnifier.GetZoomAreaWorldPosition(touch.PrevPosition));
}

float Reach(float travel) {
    return Lerp(kReachAtRest, kReachAtSpeed, travel);
}

// Brushing a lash outwards keeps hold of it, wherever the finger is.
bool MovesTowardsOtherLid(const Eyelash& eyelash, const STTouch& touch) {
    const Vec2 move = (touch.Position - touch.PrevPosition) / Screen::Size();
    // The lid's sign is 1 for upper and -1 for lower, so a y move of -0.01 leaves an upper lash
    // but not a lower one. A sign of 0 never switches.
    return Length(move) > kLeastMoveToSwitchLid && move.y * float(eyelash.eyelashUpperLower) < 0.0f;
}

}  // namespace

void ToolMascara::ActionStart(STTouch* touch, float deltaTime) {
    Tool::ActionStart(touch, deltaTime);
    _closestEyelash = EyelashNear(*touch);
    _eyelashReleased = false;
    _triggerActionSound = false;
}

void ToolMascara::ActionMainThread(const ToolAction& action) {
    Tool::ActionMainThread(action);
    if (_eyelashReleased) return;
    STTouch& touch = *action.touch;
    // The square of twice the distance: a move of 0.1 gives 0.04, and so a target pitch of 0.94.
    const float motion = 4.0f * LengthSquared(action.prevTouchWorldPos - action.touchWorldPos);

    ChooseEyelash(touch);
    const bool worked = _closestEyelash && WorkOnEyelash(touch);
    if (worked) {
        UpdateEffect(touch);
        UpdateInteractionArea(touch);
        _didAffectCharacter = true;
    } else {
        EndInteractionArea(touch);
    }

    // Growing and wiping go on under a resting finger, so they sound without motion; painting
    // needs more than 0.005 of travel.
    const bool moved = mascaraToolType != MascaraToolType::Paint || motion > kLeastAudibleMotion;
    // The release flag is tested again because UpdateInteractionArea may have set it since the
    // check at the top.
    _triggerActionSound = worked && moved && !_eyelashReleased;
    const float pitch = _triggerActionSound ? Clamp(motion + kLowestPitch, kLowestPitch, kHighestPitch) : kLowestPitch;
    _soundPitch = MoveTowards(_soundPitch, pitch, kPitchRate * Time::Delta());
}

void ToolMascara::ActionEnd(STTouch* touch, float deltaTime) {
    Tool::ActionEnd(touch, deltaTime);
    DropEyelash();
    EndInteractionArea(*touch);
    _eyelashReleased = false;
    // The flag is set only after an effect was found, so there is no null test here;
    // particleEffectType must therefore not change during a touch.
    if (std::exchange(_particleEffectActive, false)) Effect()->OnEnd(*touch);
    Game::Instance()->characterColliderManager->EnableCollider(false);
}

Eyelash* ToolMascara::EyelashNear(const STTouch& touch) const {
    return character->characterEyes->GetClosestEyelash(touch.Position.x, touch.Position.y, kEyelashDistanceThreshold);
}

void ToolMascara::ChooseEyelash(const STTouch& touch) {
    Eyelash* candidate = EyelashNear(touch);
    // With no lash in range the current one stays, so a stroke may overshoot the lashes.
    if (!candidate) return;
    const bool sameEye = _closestEyelash && candidate->eyelashDir == _closestEyelash->eyelashDir;
    if (sameEye && !MovesTowardsOtherLid(*_closestEyelash, touch)) return;
    DropEyelash();
    _closestEyelash = candidate;
}

void ToolMascara::DropEyelash() {
    if (_closestEyelash) _closestEyelash->ResetGrowTimeOnJoints();
    _closestEyelash = nullptr;
    // The joint belongs to the lash, so both pointers are cleared together.
    _closestEyelashJoint = nullptr;
}

bool ToolMascara::WorkOnEyelash(const STTouch& touch) {
    _closestEyelash->refreshVertices = true;
    _closestEyelashJoint = _closestEyelash->GetClosestEyelashJoint(touch);
    // Painting that reaches no vertex counts as no work, and then nothing grows either.
    if (mascaraToolType == MascaraToolType::Paint && !Paint(*_closestEyelash, touch)) return false;
    return Grow(touch);
}

bool ToolMascara::Paint(Eyelash& eyelash, const STTouch& touch) {
    const Game& game = *Game::Instance();
    const Vec2 local =
        eyelash.eyelashMeshRenderer->GetNode().PointToLocal(game.zoomManager->GetZoomAreaWorldPosition(touch));
    const float reach = Reach(Travel(touch));
    const Color32 color = game.colorManager->GetActiveGradient(colorPicker)->Evaluate(1.0f);

    bool painted = false;
    for (size_t i = 0; i < eyelash.meshVertices.size(); ++i) {
        // Only x and y count, in the renderer's space, where meshVertices holds the last pose;
        // meshColors must have an entry for each vertex.
        const float distance = Distance(Vec2(eyelash.meshVertices[i]), local);
        if (distance >= reach) continue;
        eyelash.meshColors[i] = Lerp(eyelash.meshColors[i], color, colorRangeCurve.Evaluate(distance / reach));
        painted = true;
    }
    eyelash.colorIsDirty |= painted;
    return painted;
}

bool ToolMascara::Grow(const STTouch& touch) {
    if (!_closestEyelashJoint) return false;
    _closestEyelashJoint->jointGrowTime += Game::deltaTime;
    const float step =
        eyelashGrowEffectByTimeCurve.Evaluate(_closestEyelashJoint->jointGrowTime) * kGrowStep * growWipeMultiplier;
    const float travel = Travel(touch);

    float growDelta = 0.0f;
    switch (mascaraToolType) {
        case MascaraToolType::Grow: growDelta = step; break;
        // With curve and multiplier at 1 the step is 0.04; a wipe that travels 0.05 then takes off
        // 0.09.
        case MascaraToolType::Wipe: growDelta = -step - travel; break;
        case MascaraToolType::Paint:
            growDelta = _closestEyelashJoint->lengthTarget <= kStubLength ? kStubLength : 0.0f;
            break;
        case MascaraToolType::None: break;
    }
    _closestEyelash->GrowEyelashJointsWithinRange(touch, Reach(travel), growDelta, mascaraToolType);
    return true;
}

void ToolMascara::ReleaseEyeLash() {
    DropEyelash();
    _eyelashReleased = true;
}

Eyelash::EyelashDir ToolMascara::GetCurrentEyeLashDir() const {
    return _closestEyelash ? _closestEyelash->eyelashDir : Eyelash::EyelashDir::None;
}

MakeupParticleFX* ToolMascara::Effect() const {
    return _particleEffectsManager->makeupEffectManager->GetEffectByType(particleEffectType);
}

void ToolMascara::UpdateEffect(const STTouch& touch) {
    MakeupParticleFX* effect = Effect();
    if (!effect) return;
    if (std::exchange(_particleEffectActive, true)) {
        effect->OnUpdate(touch);
        return;
    }
    // The colour goes in before OnStart and is not updated later in the touch.
    if (mascaraToolType == MascaraToolType::Paint) {
        effect->SetColor(Game::Instance()->colorManager->GetActiveColor(colorPicker));
    }
    effect->OnStart(touch);
}

void ToolMascara::UpdateInteractionArea(STTouch& touch) {
    CharacterAnimator& animator = *character->characterAnimator;
    if (!std::exchange(_interactionAreaActive, true)) animator.InteractionAreaStart(interactionArea, touch);
    animator.InteractionAreaUpdate(interactionArea, touch);
}

void ToolMascara::EndInteractionArea(STTouch& touch) {
    // Called on each step without work, so only the first call after a start passes on the end.
    if (!std::exchange(_interactionAreaActive, false)) return;
    character->characterAnimator->InteractionAreaEnd(interactionArea, touch);
}
