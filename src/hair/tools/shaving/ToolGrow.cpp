/*
 * Lengthens strands near the finger, brings shaved ones back as stubble, and paints eyebrows.
 * Action runs Grow on the strands; Grow sends a removed strand to Regrow and one below its maximum
 * to Lengthen. ActionMainThread then plays the animation and voice, paints, and emits the puffs
 * that Grow queued. _time and _isFirstStep carry the step's clock and the start of the stroke to
 * Lengthen.
 */
#include "hair/tools/shaving/ToolGrow.h"

#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/voice/CharacterAudio.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/util/Utils.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/tools/Strand.h"
#include "paint/PaintingManager.h"

namespace {

// Any negative start time means that no spurt is running; Lengthen tests for that, not for this
// exact value.
constexpr float kNotGrowing = -1.0f;
constexpr float kReach = 0.12f;
constexpr float kMustacheReach = 0.03f;
constexpr float kHeldReachFactor = 4.0f;
constexpr float kTipBias = 0.02f;

constexpr float kGrowthRate = 0.85f;
constexpr float kDrift = 0.01f;
constexpr int kRelaxFrames = 20;
constexpr int kSoundSteps = 20;

constexpr float kRegrowthShare = 0.08f;
constexpr float kRegrowthLength = 0.007f;
constexpr float kFullRegrowthLoss = 0.03f;
constexpr int kSproutFrames = 10;
constexpr float kEyebrowCoolDown = 2.0f;

// Reach widens towards the tip and for a strand already held. Point 5 of an ordinary strand is
// caught within 0.12 + 0.10 = 0.22, and once held within 0.48 + 0.10 = 0.58.
bool IsWithinReach(const Hair& hair, Vec2 touch) {
    const float reach =
        (hair.isMustache ? kMustacheReach : kReach) * (hair.wasGrabbedLastFrame ? kHeldReachFactor : 1.0f);
    for (size_t i = 0; i < hair.hairpoints.size(); ++i) {
        if (Distance(hair.hairpoints[i].p, touch) - kTipBias * float(i) < reach) return true;
    }
    return false;
}

// Each strand wanders a little as it grows, so that they do not stay parallel.
void Drift(Hair& hair, float deltaTime) {
    const float step = hair.length * deltaTime * kDrift;
    // The root stays where it is; the drift starts at the second point.
    for (size_t i = 1; i < hair.hairpoints.size(); ++i) {
        HairPoint& point = hair.hairpoints[i];
        // Points further out move more, and back hair goes the other way: with a random value of
        // 0.5, point 2 gets -1 in front and 1 at the back.
        const float rise = hair.uniqueRandom01 * float(i) * (hair.isBackHair ? 1.0f : -1.0f);
        // The drift is worked out in world directions and turned into the strand's space before it
        // is added.
        point.p += Vec2(hair.trans.InverseTransformDirection(Vec3(hair.uniqueRandom01 - 0.75f, rise, 0.0f) * step));
        point.deltaP = {0.0f, -1.0f};
    }
}

void ShowNewLength(Hair& hair) {
    hair.UpdateVisualsBasedOnHairTypeFactor(false);
    Strand::Settle(hair);
}

}  // namespace

void ToolGrow::Init() {
    HairTool::Init();
    _eyebrowColliders = character->characterReferences->colliders.GetColliders(BodyCollider::BodyColliderType::Eyebrow);
    _puffs.Init(stubbleParticles);
}

void ToolGrow::Unsetup() {
    HairTool::Unsetup();
    _puffs.Unsetup();
}

void ToolGrow::Select(bool playerSelected) {
    HairTool::Select(playerSelected);
    _puffs.OnSelect();
}

void ToolGrow::Deselect() {
    HairTool::Deselect();
    _soundFramesLeft = 0;
}

void ToolGrow::Action(const ToolAction& action) {
    _time = action.time;
    _didGrow = false;
    for (Hair* hair : Strands()) {
        // A strand the lotion does not affect counts as untouched, without a call to Grow.
        const Growth growth = Affects(*hair) ? Grow(action.touchWorldPos, *hair, action.deltaTime) : Growth::Untouched;
        if (growth == Growth::Grown) _soundFramesLeft = kSoundSteps;
        // A strand at its full length still keeps the growing animation and voice going, but does
        // not renew the sound.
        if (growth != Growth::Untouched) _didGrow = true;
    }
    _triggerActionSound = _soundFramesLeft > 0;
    if (_triggerActionSound) --_soundFramesLeft;
    // The character feels the lotion wherever it is rubbed on, hair or none.
    _didAffectCharacter = true;
    // Cleared only after the loop, so that all strands of the first step see it set.
    _isFirstStep = false;
    KeepHairMoving();
}

ToolGrow::Growth ToolGrow::Grow(const Vec3& touchWorldPos, Hair& hair, float deltaTime) {
    if (!IsWithinReach(hair, Strand::ToLocal(hair, touchWorldPos))) {
        // Leaving the reach ends the spurt, so a strand that is reached again starts its curve
        // from the beginning.
        hair.hairGrowStartAnimationTime = kNotGrowing;
        return Growth::Untouched;
    }
    hair.wasGrabbedLastFrame = true;
    // Must come before the shaved flag is cleared below, or the returning strand would give no
    // puff.
    if (hair.isShavedWithRazor) _puffs.Queue(hair);
    // Eyebrow strands gain no length here; they only stop counting as shaved, and the look is
    // painted by PaintEyebrows.
    if (hair.locationType == HairLocationType::Eyebrows) {
        hair.isShavedWithRazor = false;
        return Growth::Grown;
    }
    // The razor hides the ribbon of a strand it shaves off, and this shows it again in stubble
    // colour.
    if (hair.customLineRenderer->isInvisible) {
        hair.SetHairToStubbleColor();
        hair.customLineRenderer->isInvisible = false;
    }

    if (hair.isVisuallyRemoved) {
        Regrow(hair);
    } else if (hair.length < hair.maxLength()) {
        Lengthen(hair, deltaTime);
    } else {
        hair.hairGrowStartAnimationTime = kNotGrowing;
        hair.EnsureMinimumLength();
        CanNotGrow(hair);
        return Growth::AtMaximum;
    }
    return Growth::Grown;
}

void ToolGrow::CanNotGrow(Hair& hair) {
    hair.BounceHair();
}

void ToolGrow::Regrow(Hair& hair) const {
    // Runs for one step only, since isVisuallyRemoved is cleared below and the next step goes to
    // Lengthen. A strand whose shave factor reaches 1 loses 0.023 on balance; EnsureMinimumLength
    // follows for that case too.
    hair.shaveFactor += kRegrowthShare;
    hair.length += kRegrowthLength;
    if (hair.shaveFactor >= 1.0f) hair.length -= kFullRegrowthLoss;
    hair.growFrame = kSproutFrames;
    hair.isVisuallyRemoved = hair.isShavedWithRazor = false;
    hair.showStubble = true;
    if (!hair.isBackHair) character->characterHairs->AddChangedHairStubble(hair);

    hair.UpdateHairTypeBasedOnLength();
    hair.UpdateColors();
    hair.EnsureMinimumLength();
    hair.UpdateShadowDueToLengthChange();
    ShowNewLength(hair);
    hair.UpdateHair();
}

void ToolGrow::Lengthen(Hair& hair, float deltaTime) const {
    // The first step of a stroke restarts the clock even for a strand whose spurt was still
    // running.
    if (hair.hairGrowStartAnimationTime < 0.0f || _isFirstStep) hair.hairGrowStartAnimationTime = _time;
    const AnimationCurveManager& curves = *AnimationCurveManager::Instance();
    const Curve& spurt = hair.isBeard ? curves.growBeardAnimateLengthCurve : curves.growAnimateLengthCurve;
    const float age = _time - hair.hairGrowStartAnimationTime;
    // Past the end of the curve the spurt counts as 1. With a random value of 0.5 the strand then
    // gains 1.5 * 0.85 = 1.275 per second, or 0.0255 in a step of 0.02 s.
    hair.length +=
        ((age > spurt.Duration() ? 1.0f : spurt.Evaluate(age)) + hair.uniqueRandom01) * kGrowthRate * deltaTime;
    // Follows the lengthening because the drift scales with the new length.
    Drift(hair, deltaTime);

    hair.touchDownFrames = kRelaxFrames;
    hair.SetGoDownTotalFrames(kRelaxFrames);
    hair.UpdateHairTypeBasedOnLength();
    hair.UpdateHairWidthBasedOnLength(false);
    hair.UpdateShadowDueToLengthChange();
    hair.EnsureMinimumLength();
    ShowNewLength(hair);
    hair.growFrame = 0;
}

void ToolGrow::ActionMainThread(const ToolAction& action) {
    HairTool::ActionMainThread(action);
    if (_didGrow) {
        // The animation and voice go by the kind of lotion, while the growth curve in Lengthen
        // goes by the strand.
        const bool beard = type == ToolType::BeardGrowingLotion;
        RequestLoop(beard ? AnimatorLoopType::BeardGrowLoop : AnimatorLoopType::HairGrowLoop);
        if (CharacterAudio* voice = IdleVoice()) voice->PlayHairGrowingUpdate(beard);
    }
    if (eyebrowGrowBrushSettings) PaintEyebrows(*action.touch);
    _puffs.EmitQueued();
}

void ToolGrow::PaintEyebrows(const STTouch& touch) const {
    PaintingManager& painting = *Game::Instance()->paintingManager;
    for (Collider* eyebrow : _eyebrowColliders) {
        // Eyebrows are painted only where the finger's ray hits their collider, and the mask is
        // set before the stroke is drawn.
        if (!Utils::Raycast(*eyebrow, touch.ToRay())) continue;
        painting.SetMask(*eyebrowGrowBrushSettings, PaintMaskAreaType::Eyebrow);
        painting.MakeDraw(touch, *eyebrowGrowBrushSettings, &character->characterHairs->origEyebrowColor, false, true,
                          false, kEyebrowCoolDown);
    }
}

void ToolGrow::ActionEnd(STTouch* touch, float deltaTime) {
    HairTool::ActionEnd(touch, deltaTime);
    _triggerActionSound = _didGrow = false;
    // Readies the next stroke, whose first step starts the growth spurts anew.
    _isFirstStep = true;
    Game::Instance()->paintingManager->StopDraw();
}
