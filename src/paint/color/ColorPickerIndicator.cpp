/*
 * Moves a picker's knob towards the last target and animates its scale. OnTouchUpdate stores the
 * target and wakes the knob for a second, and OnFrame does the moving, swelling and stretching
 * while that time lasts. The stretch of one frame sets the speed of the chase in the next.
 */
#include "paint/color/ColorPickerIndicator.h"

#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/util/Utils.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "render/scene/CameraManager.h"

namespace {

constexpr float kAwakeSeconds = 1.0f;
constexpr float kDraggingScale = 1.5f;
constexpr float kSlowChase = 10.0f;
constexpr float kFastChase = 20.0f;
constexpr float kStretchPerMetre = 10.0f;
constexpr float kStretchRateAtRest = 40.0f;
constexpr float kStretchRateAtSpeed = 10.0f;
constexpr float kStretchAmount = 2.0f;

}  // namespace

void ColorPickerIndicator::OnStart() {
    _curves = Game::Instance()->curveManager;
    _originalScale = _currentScale = GetNode().LocalScale().x;
}

void ColorPickerIndicator::OnTouchUpdate(const Vec3& targetPos) {
    // The plane is fixed at the first touch, from where the knob then stands, so later movement
    // cannot shift it.
    if (!_interactionPlane) _interactionPlane = Plane(-GetNode().Up(), GetNode().Position());
    _updateLogicTime = kAwakeSeconds;
    UpdateTargetPosition(targetPos);
    _draggingDectector = true;
}

void ColorPickerIndicator::UpdateTargetPosition(const Vec3& targetPos) {
    if (!_interactionPlane) return;
    const Camera& camera = *Game::Instance()->cameraManager->mainCamera;
    // The target may lie at another depth. Following the line of sight to the knob's plane keeps
    // the knob under the same point of the screen.
    const Ray sight = camera.ScreenRay(camera.WorldToScreen(targetPos));
    _targetPosition = GetNode().Parent()->PointToLocal(Utils::IntersectRay(*_interactionPlane, sight));
}

void ColorPickerIndicator::OnFrame() {
    const bool leaving = Game::Instance()->changingScene();
    // Renewed in every frame of a scene change, so the shrinking does not stop halfway.
    if (leaving) _updateLogicTime = kAwakeSeconds;
    if (_updateLogicTime <= 0.0f) return;
    const float deltaTime = Time::Delta();
    _updateLogicTime -= deltaTime;
    // Without a plane no target has been stored yet, and the knob must stay where it is.
    if (!_interactionPlane) return;

    // Move runs first, since its displacement is what Stretch measures.
    const Vec3 stretch = Stretch(Move(deltaTime), deltaTime);
    AnimateScale();
    if (leaving) ShrinkWhileLeaving(deltaTime);
    GetNode().SetLocalScale((Vec3(_currentScale) + stretch) * _disappearScale);
    // Lowered after AnimateScale has read it, so a frame without a touch update counts as letting
    // go.
    _draggingDectector = false;
}

// It swings about the world's origin rather than sliding straight. The step is clamped: a long frame would throw it
// past the finger and off the palette.
Vec3 ColorPickerIndicator::Move(float deltaTime) {
    Node& knob = GetNode();
    const float rate =
        Lerp(kSlowChase, kFastChase, _curves->colorIndicatorMoveAcceleration.Evaluate(_extraScaleDueToMovingLerp));
    const Vec3 before = knob.Position();
    // A frame of 0.02 seconds covers 0.2 of the way at the slow rate and 0.4 at the fast one.
    knob.SetPosition(Slerp(before, knob.Parent()->PointToWorld(_targetPosition), deltaTime * rate));
    return knob.Position() - before;
}

void ColorPickerIndicator::AnimateScale() {
    if (_dragging != _draggingDectector) {
        _dragging = _draggingDectector;
        _scaleAnimationStartTime = Time::Now();
        // Starts from the present scale, so letting go in mid-swell does not make the knob jump.
        _scaleAtStartOfAnimation = _currentScale;
        _scaleTarget = _dragging ? _originalScale * kDraggingScale : _originalScale;
        _scaleTouchAnimationCurve =
            _dragging ? &_curves->colorIndicatorOnTouchStartCurve : &_curves->colorIndicatorOnTouchEndCurve;
    }
    if (!_scaleTouchAnimationCurve) return;
    // Unclamped, so a curve may overshoot: from 1 to 1.5, a curve value of 1.2 gives 1.6.
    _currentScale = LerpUnclamped(_scaleAtStartOfAnimation, _scaleTarget,
                                  _scaleTouchAnimationCurve->Evaluate(Time::Now() - _scaleAnimationStartTime));
}

Vec3 ColorPickerIndicator::Stretch(const Vec3& move, float deltaTime) {
    const float distance = Length(move);
    // A move of 0.05 aims at 0.5. The rate is then 38.5, which allows a change of 0.77 in 0.02
    // seconds, so the aim is reached within the frame.
    _extraScaleDueToMovingLerp = MoveTowards(_extraScaleDueToMovingLerp, distance * kStretchPerMetre,
                                             deltaTime * Lerp(kStretchRateAtRest, kStretchRateAtSpeed, distance));
    // The axes are swapped: a move along local x enlarges z. Local y, which faces the camera, gets
    // nothing.
    const Vec3 local = glm::abs(GetNode().DirectionToLocal(move));
    return Normalized(Vec3(local.z, 0.0f, local.x)) * kStretchAmount *
           _curves->colorIndicatorOnTouchMoveCurve.Evaluate(_extraScaleDueToMovingLerp);
}

void ColorPickerIndicator::ShrinkWhileLeaving(float deltaTime) {
    _leavingTime += deltaTime;
    _disappearScale = Lerp(1.0f, 0.0f, _curves->colorIndicatorOnTouchStartCurve.Evaluate(_leavingTime));
}
