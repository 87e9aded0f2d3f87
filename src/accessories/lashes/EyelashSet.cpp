/*
 * Carries a strip of lashes from the box through the hand to the lid. Drag events go on to the
 * character's animator, and a release asks the eyes for the closest place, from which a flight may
 * begin. Outside the box each frame tests whether the strip is over the eyes; that drives the
 * bounce, the strength of the sway and the size of the eyes' collider. The flight ends by giving
 * the eyes the strip's place and colour.
 */
#include "accessories/lashes/EyelashSet.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimator.h"
#include "character/parts/CharacterEyes.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"

namespace {

constexpr auto kTouchArea = CharacterInteractionAreaType::EyeLashesPlacing;
constexpr float kRayLead = 10.0f;
constexpr float kRayLength = 100.0f;
// Once the set is over the eyes they hold on to it a little.
constexpr float kEyesGrowth = 1.2f;
constexpr float kBounceTime = 0.45f;
constexpr float kTurnRate = 16.0f;

constexpr float kCalmRate = 2.0f;
constexpr float kLivenRate = 3.0f;
constexpr float kTiltPerMetre = 1000.0f;
constexpr float kMaxRotation = 20.0f;
constexpr float kBendPerMetre = 100.0f;
constexpr float kMaxBending = 2.0f;

const Name kBending = "_Bending";

const AnimationCurveManager& Curves() {
    return *Game::Instance()->curveManager;
}

}  // namespace

EyelashSet::EyelashSet() {
    _bendingSpring.SetConfiguration({.toTarget = 300.0f, .damp = 12.0f});
    _rotationSpring.SetConfiguration({.toTarget = 200.0f, .damp = 12.0f});
}

void EyelashSet::OnCreate() {
    Accessory::OnCreate();
    _character = Game::Instance()->characterManager->characterInstance;
    _material = GetNode().GetInChildren<Renderer>()->material;
}

void EyelashSet::FreeAccessory() {
    GetNode().Destroy();
}

void EyelashSet::SetMaterialColor(const Color& color) {
    _color = color;
    _material->SetMainColor(color);
}

void EyelashSet::OnAccessoryStartDrag(STTouch& touch) {
    Accessory::OnAccessoryStartDrag(touch);
    _initRot = GetNode().Rotation();
    _springMultiplier = 1.0f;
    // Movement before the drag is not to count as a step in Sway.
    _previousPosition = GetNode().Position();
    _character->characterAnimator->InteractionAreaStart(kTouchArea, touch);
}

void EyelashSet::OnAccessoryDrag(STTouch& touch) {
    _character->characterAnimator->InteractionAreaUpdate(kTouchArea, touch);
}

void EyelashSet::OnAccessoryRelease(STTouch& touch) {
    _animationTowardsEyelashPositionType = _character->characterEyes->GetClosestEyelashPositionType(*this);
    if (_animationTowardsEyelashPositionType != Eyelash::EyelashPositionType::None) AnimateTowardsTargetStart();
    // The set may be let go over the eyes, while the collider is still grown.
    ScaleEyesCollider(1.0f);
    _character->characterAnimator->InteractionAreaEnd(kTouchArea, touch);
}

void EyelashSet::AnimateTowardsTargetStart() {
    _animationTowardsTarget = _character->characterEyes->GetEyelashPositionTarget(_animationTowardsEyelashPositionType);
    _releasePosition = GetNode().Position();
    _animationTowardsT = 0.0f;
    _animatingTowardsEye = true;
}

void EyelashSet::AnimateTowardsTargetEnd() {
    _animatingTowardsEye = false;
    _character->characterEyes->PlaceEyelashSet(*this, _animationTowardsEyelashPositionType, _color);
    // SenseEyes goes on during the flight and may have grown the collider again; after this the
    // set is gone and cannot shrink it.
    ScaleEyesCollider(1.0f);
    FreeAccessory();
}

void EyelashSet::OnFrame() {
    if (!insideBox) {
        SenseEyes();
        Bounce();
        TurnTowardsEye();
    }
    if (_animatingTowardsEye) Fly();
    // Comes last because it measures the position that Fly has set and uses the rotation and the
    // multiplier worked out above.
    Sway();
}

Collider& EyelashSet::EyesCollider() const {
    return *_character->characterReferences->colliders.eyesCollider;
}

void EyelashSet::ScaleEyesCollider(float factor) const {
    EyesCollider().GetNode().SetLocalScale(_character->characterEyes->GetEyeColliderInitScale() * factor);
}

void EyelashSet::SenseEyes() {
    // Starts 10 in front of the set and runs back through it, so the set need not touch the
    // collider in depth.
    const Ray ray(GetNode().Position() + kForward * kRayLead, -kForward);
    const bool inside = EyesCollider().Raycast(ray, kRayLength).has_value();
    // Acts on changes alone. Since the collider grows to 1.2 on entry, it is harder to leave than
    // to enter, and a hand that trembles at the edge does not set off one bounce after another.
    if (inside != std::exchange(_insideAttachmentArea, inside)) {
        ScaleEyesCollider(inside ? kEyesGrowth : 1.0f);
        if (inside) _bounceHighlightT = 0.0f;
    }
    // Over the eyes the sway fades within 1 / 2 = 0.5 s; away from them it is back in about 0.33
    // s.
    _springMultiplier = Clamp01(_springMultiplier + Time::Delta() * (inside ? -kCalmRate : kLivenRate));
}

void EyelashSet::Bounce() {
    if (_bounceHighlightT < 0.0f) return;
    _bounceHighlightT += Time::Delta() / kBounceTime;
    // The clamp makes the last frame land on the curve's end when the time runs past 1.
    const Vec2 bounce = Curves().eyelashBounceCurve.Evaluate(Clamp01(_bounceHighlightT));
    GetNode().SetLocalScale(startinScale * scaleMultiplierOutOfBox * Vec3(bounce, 1.0f));
    if (_bounceHighlightT >= 1.0f) _bounceHighlightT = -1.0f;
}

void EyelashSet::TurnTowardsEye() {
    // Beyond the eyes' collider in x the set makes a half turn about its own up axis, to fit the
    // other eye.
    const bool mirrored = GetNode().Position().x > EyesCollider().GetNode().Position().x;
    const Quat facing = mirrored ? _initRot * AngleAxis(180.0f, kUp) : _initRot;
    _currentRot = Slerp(_currentRot, facing, kTurnRate * Game::clampedDeltaTime);
}

void EyelashSet::Fly() {
    const Curve& curve = Curves().eyelashSetAnimateTowardsTargetCurve;
    _animationTowardsT += Time::Delta();
    if (_animationTowardsT > curve.Duration()) return AnimateTowardsTargetEnd();
    const float progress = curve.Evaluate(_animationTowardsT);
    GetNode().SetPosition(LerpUnclamped(_releasePosition, _animationTowardsTarget->Position(), progress));
}

void EyelashSet::Sway() {
    const Vec2 position = GetNode().Position();
    const Vec2 step = position - std::exchange(_previousPosition, position);
    // A step of 0.01 sideways asks for 10 degrees of tilt, and 0.01 upwards for a bend of 1. Both
    // reach their limit at 0.02 a frame.
    const float tilt =
        _rotationSpring.Update(Clamp(step.x * kTiltPerMetre, -kMaxRotation, kMaxRotation), Game::clampedDeltaTime);
    const float bend =
        _bendingSpring.Update(Clamp(step.y * kBendPerMetre, -kMaxBending, kMaxBending), Game::clampedDeltaTime);
    // Multiplied from the left, the tilt turns about the world's forward axis whichever way the
    // set faces.
    GetNode().SetRotation(AngleAxis(tilt * _springMultiplier, kForward) * _currentRot);
    _material->SetFloat(kBending, bend * _springMultiplier);
}
