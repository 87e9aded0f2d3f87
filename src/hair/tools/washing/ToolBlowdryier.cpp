/*
 * Blows strands away from a jittering point near the finger, dries and rinses them, and aims two
 * particle streams at the head. Action does the strand work through Blowdry, while
 * ActionMainThread handles particles and animation. Init has to come before any stroke, as it
 * creates the streams that the later calls use. Start and end sounds are paired through
 * _playedStartSound.
 */
#include "hair/tools/washing/ToolBlowdryier.h"

#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimator.h"
#include "core/sound/AudioManager.h"
#include "core/sound/SASource.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "hair/tools/Strand.h"
#include "render/particles/ParticleEffectsManager.h"

namespace {

constexpr float kJitter = 0.3f;
constexpr float kWidestJitterSquared = 0.4f;
constexpr float kJitterPullBack = 0.4f;
constexpr float kForce = 6.0f;
constexpr float kDryingRate = 0.8f;
constexpr Vec2 kRelaxFrames{2.0f, 10.0f};

constexpr float kShortestStartInterval = 0.3f;
constexpr float kStartSoundFade = 0.1f;

constexpr float kStreamZ = 0.3f;
constexpr float kPointBlank = 0.2f;
constexpr float kStreamRate = 8.0f;
constexpr float kPointBlankRate = 20.0f;
constexpr Vec2 kPointBlankScatter{-0.15f, 0.45f};

}  // namespace

void ToolBlowdryier::Init() {
    HairTool::Init();
    _lastStartSoundTime = Time::Now();
    _mainParticles = &_particleEffectsManager->Instantiate(blowDryierBigParticlesPrefab);
    _secondaryParticles = &_particleEffectsManager->Instantiate(blowDryierSmallParticlesPrefab);
}

void ToolBlowdryier::Deselect() {
    HairTool::Deselect();
    // The drift otherwise carries over from one stroke to the next.
    _randomWorldOffset = {};
}

void ToolBlowdryier::ActionStart(STTouch* touch, float /*deltaTime*/) {
    // Quick taps within 0.3 s of the last start sound get none, and ActionEnd then leaves out the
    // end sound too.
    if (Time::Now() - _lastStartSoundTime > kShortestStartInterval) {
        _blowdryierStartSoundSource = AudioManager::PlayEffect(blowdryierStartSound, PanOf(*touch));
        // Remembered because the source may be playing something else by the time the stroke ends.
        _startSoundId = _blowdryierStartSoundSource ? _blowdryierStartSoundSource->PlayID : -1;
        _playedStartSound = true;
        _lastStartSoundTime = Time::Now();
    }
    Acting().InteractionAreaStart(interactionArea, *touch);
}

void ToolBlowdryier::Action(const ToolAction& action) {
    // Between -0.15 and 0.15, and the same for both axes, so the drift runs along a diagonal.
    const float jitter = (_perFrameRandom01 - 0.5f) * kJitter;
    _randomWorldOffset += Vec3(jitter, jitter, 0.0f);
    // Limits the drift to about 0.63: an offset of (0.45, 0.45) has a squared length of 0.405 and
    // is pulled back to (0.18, 0.18).
    if (LengthSquared(_randomWorldOffset) > kWidestJitterSquared) _randomWorldOffset *= kJitterPullBack;
    for (Hair* hair : Strands()) {
        Blowdry(action.touchWorldPos + _randomWorldOffset, *hair, action.deltaTime);
    }
    _triggerActionSound = _didAffectCharacter = true;
    KeepHairMoving();
}

void ToolBlowdryier::Blowdry(const Vec3& touchWorldPos, Hair& hair, float dt) const {
    // Comes before the check for removal, so strands that are not visible are rinsed as well.
    Strand::Rinse(hair, touchWorldPos);
    if (hair.isVisuallyRemoved) return;

    const Vec2 source = Strand::ToLocal(hair, touchWorldPos);
    for (HairPoint& point : std::span(hair.hairpoints).subspan(1)) {
        const Vec2 away = Normalized(point.p - source);
        // The push fades with distance: at 60 steps a second it is 0.2 at distance 0.5 and 0.05 at
        // distance 2. A point exactly at the source has no direction and is skipped, which also
        // avoids dividing by zero.
        if (away != Vec2()) point.p += away * (dt * kForce / Distance(point.p, source));
    }
    // Dry strands skip the colour update; a wetness of 1 takes 1.25 s to go.
    if (hair.wetFactor > 0.0f) {
        hair.wetFactor -= dt * kDryingRate;
        hair.UpdateColors();
    }
    Strand::Settle(hair);
    if (hair.length <= Strand::kShortestThatRelaxes) return;
    // Between 2 and 10 frames, for example 6 when the random number is 0.5.
    hair.SetGoDownTotalFrames(int(Lerp(kRelaxFrames.x, kRelaxFrames.y, _perFrameRandom01)));
}

void ToolBlowdryier::ActionMainThread(const ToolAction& action) {
    HairTool::ActionMainThread(action);
    PositionParticleSystems(action.touchWorldPos);
    RequestLoop(AnimatorLoopType::HairDryerLoop);
    Acting().InteractionAreaUpdate(interactionArea, *action.touch);
}

void ToolBlowdryier::PositionParticleSystems(const Vec3& touchWorldPos) const {
    const Vec2 touch = touchWorldPos;
    const Vec2 head = character->characterReferences->colliders.headCollider->GetNode().Position();
    const bool pointBlank = Distance(touch, head) <= kPointBlank;
    // Right over the middle of the head the direction would hardly mean anything, so a random
    // shift of both coordinates scatters the heading. The streams themselves stay at the finger.
    const Vec2 from = pointBlank ? touch + Lerp(kPointBlankScatter.x, kPointBlankScatter.y, _perFrameRandom01) : touch;
    const float heading = std::atan2(head.y - from.y, head.x - from.x) * kRadToDeg;

    _mainParticles->settings.rate = pointBlank ? kPointBlankRate : kStreamRate;
    for (ParticleSystem* stream : {_mainParticles, _secondaryParticles}) {
        stream->GetNode().SetPosition({touch, kStreamZ});
        // The right-hand turn applies first: a quarter turn about the up axis, then the heading
        // within the picture plane.
        stream->GetNode().SetRotation(AngleAxis(heading, kForward) * AngleAxis(90.0f, kUp));
        // Runs on every step of the stroke, so a stream that is already emitting is left alone.
        if (!stream->IsEmitting()) stream->Play();
    }
}

void ToolBlowdryier::ActionEnd(STTouch* touch, float deltaTime) {
    HairTool::ActionEnd(touch, deltaTime);
    _triggerActionSound = false;
    _mainParticles->Stop();
    _secondaryParticles->Stop();
    if (std::exchange(_playedStartSound, false)) {
        SASource* start = _blowdryierStartSoundSource;
        // The start sound is faded only if the source still plays that same sound and has not
        // finished; a mismatch in PlayID means that it now belongs to another one.
        if (start && start->PlayID == _startSoundId && !start->IsDone()) start->FadeOut(kStartSoundFade);
        AudioManager::PlayEffect(blowdryierEndSound, PanOf(*touch));
    }
    Acting().InteractionAreaEnd(interactionArea, *touch);
}
