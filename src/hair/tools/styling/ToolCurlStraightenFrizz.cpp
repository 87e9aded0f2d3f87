/*
 * Changes strands near the finger from one hair type to another by way of a single number,
 * hairTypeFactor. UpdateHairFactor first lets Wind bring the factor to hairFactorTarget while the
 * old type remains, then lets Tighten raise it under the new type until the length allows no more.
 * Types with a pop transition switch inside Wind at a threshold, the others when the factor has
 * run down to 0. Action turns the results into the pitch of the hum, and the braider uses the same
 * steps for its own strand.
 */
#include "hair/tools/styling/ToolCurlStraightenFrizz.h"

#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "hair/tools/Strand.h"
#include "hair/types/HairType.h"
#include "hair/types/HairTypeManager.h"

namespace {

constexpr float kCatchRadius = 0.2f;
constexpr float kHoldRadius = 0.4f;
constexpr float kWindRate = 0.8f;
constexpr float kTightenRate = 0.6f;
constexpr float kFirstWave = 0.01f;
constexpr float kJustPopped = HairType::afroFactorToTransitionAt * 1.01f;

// The hum tells whether the iron is getting anywhere.
struct Hum {
    float pitch, rate;
};
constexpr Hum kWorkingHum{1.15f, 8.0f};
constexpr Hum kFinishedHum{0.95f, 6.0f};
constexpr Hum kIdleHum{0.7f, 4.0f};

}  // namespace

void ToolCurlStraightenFrizz::Action(const ToolAction& action) {
    _didAffectHair = _bouncedHair = false;
    for (Hair* hair : Strands()) {
        if (DoAction(action.touchWorldPos, *hair, action.deltaTime)) _didAffectHair = _didAffectCharacter = true;
    }
    const Hum hum = _didAffectHair ? kWorkingHum : _bouncedHair ? kFinishedHum : kIdleHum;
    _soundPitch = Lerp(_soundPitch, hum.pitch, hum.rate * Game::deltaTime);
    _triggerActionSound = true;
}

void ToolCurlStraightenFrizz::ActionEnd(STTouch* touch, float deltaTime) {
    HairTool::ActionEnd(touch, deltaTime);
    _triggerActionSound = false;
}

bool ToolCurlStraightenFrizz::DoAction(const Vec3& touchWorldPos, Hair& hair, float deltaTime) {
    if (hair.isVisuallyRemoved) return false;
    // A strand already held gets the wider radius, so it does not flicker in and out at the edge
    // of the smaller one.
    const float radius = hair.wasGrabbedLastFrame ? kHoldRadius : kCatchRadius;
    if (Strand::FirstPointWithin(hair, Strand::ToLocal(hair, touchWorldPos), radius) < 0) return false;
    hair.wasGrabbedLastFrame = true;
    return UpdateHairFactor(hair, deltaTime);
}

bool ToolCurlStraightenFrizz::UpdateHairFactor(Hair& hair, float deltaTime) {
    // Straight hair has nothing to wind, so it crinkles on its way to a pop.
    if (hair.hairType() == HairTypeEnum::Straight && HairTypeManager::HairTypeHasPopTransition(hairTypeTarget)) {
        hair.SetHairType(HairTypeEnum::Wavy);
        // Must be above 0, or the test for winding below would fail and Tighten would switch the
        // type without a pop.
        hair.hairTypeFactor = kFirstWave;
    }
    const bool winding = hair.hairType() != hairTypeTarget && hair.hairTypeFactor > 0.0f;
    if (winding) Wind(hair, deltaTime);
    const bool changing = winding || Tighten(hair, deltaTime);

    // Type and factor have to be settled before the visuals are derived from them.
    hair.UpdateHairTypeBasedOnLength();
    hair.UpdateVisualsBasedOnHairTypeFactor(changing);
    if (changing) return true;
    hair.BounceHair();
    _bouncedHair = true;
    return false;
}

void ToolCurlStraightenFrizz::Wind(Hair& hair, float deltaTime) {
    // At speed 1 a factor of 1 takes 1.25 s to reach 0; the braider's speed of 2 halves that.
    hair.hairTypeFactor = MoveTowards(hair.hairTypeFactor, hairFactorTarget, deltaTime * kWindRate * transitionSpeed);
    hair.SetTargetHairType(hairTypeTarget);
    if (HairTypeManager::HairTypeHasPopTransition(hairTypeTarget)) {
        // MoveTowards stops exactly on its target, so equality is a sound test for having arrived.
        if (hair.hairTypeFactor != hairFactorTarget) return;
        hair.hairTypeFactor = kJustPopped;
        hair.SetHairType(hairTypeTarget);
        hair.StartPopTransition(true);
        OnHairPop(hair);
    } else if (HairTypeManager::HairTypeHasPopTransition(hair.hairType()) &&
               hair.hairTypeFactor < HairType::afroFactorToTransitionAt) {
        // Leaving a type that pops, the switch comes as soon as the factor is under the threshold,
        // and the next step goes to Tighten.
        hair.SetHairType(hairTypeTarget);
        hair.StartPopTransition(false);
    }
}

bool ToolCurlStraightenFrizz::Tighten(Hair& hair, float deltaTime) const {
    hair.SetHairType(hairTypeTarget);
    if (hairTypeTarget == HairTypeEnum::Straight) {
        hair.hairTypeFactor = 0.0f;
        return false;
    }
    const Curve& allowedByLength = AnimationCurveManager::Instance()->hairTypeFactorToLengthCurve;
    const float most = hairTypeTarget == HairTypeEnum::Afro
                           ? 1.0f
                           : std::min(allowedByLength.Evaluate(hair.length / hair.maxLength()), 1.0f);
    // With 0.4 allowed and the factor at 0.35, a step of 0.1 s gives 0.41, which is cut to 0.4;
    // the result is then false and the strand bounces.
    hair.hairTypeFactor = std::min(hair.hairTypeFactor + deltaTime * kTightenRate, most);
    return hair.hairTypeFactor < most;
}

void ToolAfro::Init() {
    ToolCurlStraightenFrizz::Init();
    // Pops on the threshold itself, whereas the braider winds to twice that value.
    hairFactorTarget = HairType::afroFactorToTransitionAt;
}
