/*
 * Shaves strands to stubble when the finger passes their roots, cuts the others as the scissors
 * do, and runs the buzz. Action trims and sets the pitch targets, and ActionMainThread eases the
 * sound towards them and counts down the flinch. ActionStart opens the combing interaction area,
 * ActionMainThread updates it and ActionEnd closes it.
 */
#include "hair/tools/cutting/ToolTrimmer.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimator.h"
#include "core/sound/AudioManager.h"
#include "core/sound/SASource.h"
#include "engine/base/Time.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/tools/Strand.h"
#include "hair/tools/cutting/ToolCut.h"

namespace {

constexpr float kRootReach = 0.07f;
constexpr float kPointSpacing = 0.33f;
constexpr float kStartlingSpeed = 5.0f;
constexpr int kCuttingSoundSteps = 20;

constexpr float kStartSoundPan = 0.1f;
constexpr float kSmallestMoveSquared = 0.001f;
constexpr float kMovingVolume = 0.7f;
constexpr float kRestingVolume = 0.6f;
constexpr float kLabouringPitch = 0.8f;
constexpr float kRestingPitch = 0.9f;
constexpr float kBuzzRise = 2.0f;
constexpr float kBuzzFollow = 4.0f;

}  // namespace

void ToolTrimmer::Select(bool playerSelected) {
    // Tested before the base call, so that selecting a trimmer already in hand does not make its
    // buzz start again from silence.
    if (!_isSelected) {
        _buzzVolume = 0.0f;
        _buzzPitch = _hairCutPitchTarget = 1.0f;
    }
    HairTool::Select(playerSelected);
}

void ToolTrimmer::Deselect() {
    HairTool::Deselect();
    _soundFramesLeft = 0;
}

void ToolTrimmer::ActionStart(STTouch* touch, float /*deltaTime*/) {
    _soundFramesLeft = 0;
    _notMovingTouchPitchTarget = 1.0f;
    AudioManager::PlayEffect(trimmerBuzzStartSound, kStartSoundPan);
    Acting().InteractionAreaStart(CharacterInteractionAreaType::Combing, *touch);
    _reaction.BeginStroke();
    _isTrimming = false;
}

void ToolTrimmer::Action(const ToolAction& action) {
    ToolCut::ResetCutoffs();
    bool didTrim = false;
    for (Hair* hair : Strands()) {
        if (hair->hairType() == HairTypeEnum::Eyebrows) continue;
        if (Affects(*hair) && Trim(action.touchWorldPos, action.prevTouchWorldPos, *hair, action.deltaTime)) {
            didTrim = true;
            _reaction.NoteCut(*hair);
        }
        // Attached particles come off even strands that this tool does not affect; only eyebrows
        // are passed over.
        hair->RemoveAttachedParticleAt(action.touchWorldPos, Strand::kAllBlobs);
    }
    // The buzz drops to 0.8 while hair is being cut and heads back to 1 on a step that cuts
    // nothing.
    _hairCutPitchTarget = _notMovingTouchPitchTarget = didTrim ? kLabouringPitch : 1.0f;
    if (didTrim) {
        _didAffectHair = _didAffectCharacter = _isTrimming = true;
        _pendingToApplySmartHair = false;
        // The count outlasts the cut: the sound is asked for on this step and the 19 after it,
        // unless another cut fills it up again.
        _soundFramesLeft = kCuttingSoundSteps;
        _reaction.Consider(*character, action, kStartlingSpeed);
    }
    _triggerActionSound = _soundFramesLeft > 0;
    if (_triggerActionSound) --_soundFramesLeft;
}

bool ToolTrimmer::Trim(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, Hair& hair, float deltaTime) {
    if (hair.isVisuallyRemoved) return false;
    // Away from the root the finger's path must cross the strand. Near the root closeness is
    // enough, and the whole strand goes.
    if (Distance(hair.hairpoints[0].p, Strand::ToLocal(hair, touchWorldPos)) >= kRootReach) {
        return ToolCut::Cut(touchWorldPos, prevTouchWorldPos, deltaTime, hair, false);
    }
    // The piece is cut off before LeaveStubble overwrites the strand's length and points.
    hair.CutOffHairFromIndex(FlingDirection(hair, (touchWorldPos - prevTouchWorldPos) / deltaTime), 0);
    LeaveStubble(hair);
    return true;
}

// Outwards along the strand, and sideways against the stroke.
Vec3 ToolTrimmer::FlingDirection(const Hair& hair, const Vec3& velocity) const {
    const Vec3 right = Normalized(hair.trans.TransformDirection(kRight));
    const Vec3 up = hair.trans.TransformDirection(kUp);
    const float speed = Length(velocity);
    // At speed 3 with a random value of 0.5, the kick is 3 + 1 + 0.5 = 4.5 against the stroke. The
    // constant parts keep it from fading out in slow strokes.
    const Vec3 kick = -Normalized(velocity) * (std::max(speed, 0.1f) + 2.0f * _perFrameRandom01 + 0.5f);
    // Only the kick's sideways share is kept, the rise along the strand follows the speed alone,
    // and depth is dropped.
    return {Vec2(right * Dot(kick, right) + up * speed), 0.0f};
}

void ToolTrimmer::LeaveStubble(Hair& hair) const {
    hair.customLineRenderer->width = hair.baseWidth;
    hair.length = Strand::kStubbleLength;
    hair.isVisuallyRemoved = true;
    hair.shaveFactor = 0.0f;

    std::vector<HairPoint>& points = hair.hairpoints;
    // The tip is set first because the loop below spaces the inner points along the line from root
    // to tip.
    points.back().p = {0.0f, 1.0f};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // With the root at (0, 0), points 1 and 2 land at 0.33 and 0.66 of the stubble length.
        points[i].p = (points.back().p - points[0].p) * (float(i) * kPointSpacing * hair.length);
    }
    hair.LimitLength(1.0f);
    hair.UpdateHairTypeBasedOnLength();
    hair.UpdateShadowDueToLengthChange();
    hair.UpdateVisualsBasedOnHairTypeFactor(false);
    hair.UpdatePositions();

    // Water and shampoo are cleared before UpdateColors, so the colours are refreshed for a dry
    // strand.
    hair.wetFactor = 0.0f;
    hair.shampooFactor = -1.0f;
    hair.UpdateColors();
    hair.TryRemoveAccessoriesAboveIndex(0);
    hair.showStubble = true;
    if (!hair.isBackHair) character->characterHairs->AddChangedHairStubble(hair);
}

void ToolTrimmer::ActionMainThread(const ToolAction& action) {
    HairTool::ActionMainThread(action);
    Buzz(action);
    _reaction.CountDown(*character);
    Acting().InteractionAreaUpdate(CharacterInteractionAreaType::Combing, *action.touch);
}

void ToolTrimmer::Buzz(const ToolAction& action) {
    // The source from the last call is passed back in to keep one loop going. It plays at the
    // volume and pitch worked out at the end of the previous call.
    _buzzSoundSource =
        AudioManager::PlayLoop(trimmerBuzzSound, _buzzSoundSource, PanOf(*action.touch), _buzzVolume, _buzzPitch);
    if (_buzzSoundSource) _buzzSoundSource->LoopBaseVolume = _buzzVolume;

    const float follow = Time::Delta() * kBuzzFollow;
    const float rise = Time::Delta() * kBuzzRise;
    // The limit is on the squared distance, so a move counts from about 0.032 units.
    if (LengthSquared(action.touchWorldPos - action.prevTouchWorldPos) > kSmallestMoveSquared) {
        // The volume climbs at a steady 2 per second, so from silence it reaches 0.7 in 0.35 s.
        _buzzVolume = std::min(_buzzVolume + rise, kMovingVolume);
        // A frame of 0.05 s closes a fifth of the gap: from 1.0 towards 0.8 the pitch goes to
        // 0.96.
        _buzzPitch = Lerp(_buzzPitch, _hairCutPitchTarget, follow);
        return;
    }
    _buzzVolume = Lerp(_buzzVolume, kRestingVolume, follow);
    _buzzPitch = Lerp(_buzzPitch, _notMovingTouchPitchTarget, follow);
    // While the finger rests the target itself slides to 0.9, so the pitch settles in two stages.
    _notMovingTouchPitchTarget = MoveTowards(_notMovingTouchPitchTarget, kRestingPitch, rise);
    _hairCutPitchTarget = 1.0f;
}

void ToolTrimmer::ActionEnd(STTouch* touch, float deltaTime) {
    HairTool::ActionEnd(touch, deltaTime);
    _isTrimming = false;
    Acting().InteractionAreaEnd(CharacterInteractionAreaType::Combing, *touch);
}
