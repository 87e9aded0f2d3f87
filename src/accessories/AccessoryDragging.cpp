/*
 * Carries one accessory from touch to release and decides whether it sticks or falls. A drag
 * starts from the box or from the character; OnDragUpdate then moves the drag plane in depth,
 * projects the finger onto it and moves the item. Two clocks, _placeStartTime and _grabStartTime,
 * pace the rise out of the box and the lift off the character, and hold kNotRunning when idle.
 * OnDragEnd settles the outcome and clears the item, the touch, the box and both clocks for the
 * next drag.
 */
#include "accessories/AccessoryDragging.h"

#include "accessories/Accessory.h"
#include "accessories/AccessoryManager.h"
#include "accessories/box/ToolGUIAccessoryPlacer.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "core/sound/AudioManager.h"
#include "core/touch/SimplyTouch.h"
#include "engine/base/Time.h"
#include "render/magnifier/ZoomManager.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/stations/StationManager.h"
#include "services/analytics/Tracking.h"

namespace {

constexpr float kSlowDepthSpeed = 1.0f;
constexpr float kFastDepthSpeed = 10.0f;
constexpr float kOnTopZ = 1.0f;
constexpr float kFingerSmoothing = 40.0f;

constexpr float kRisePace = 4.0f;
constexpr float kStraightenDelay = 0.2f;  // of the whole rise
constexpr float kStraightenPace = 2.0f;

constexpr float kMinScale = 0.3f;
constexpr float kFlatScaleZ = 0.1f;
constexpr float kScaleSmoothing = 10.0f;
constexpr float kTurnGain = 2.5f;

constexpr float kMovementBudget = 20.0f;
constexpr float kMinDragTime = 0.2f;
constexpr float kThrowStep = 0.1f;  // metres a frame

float MaxScale(AccessoryType type) {
    if (type == AccessoryType::Glasses) return 2.0f;
    return type == AccessoryType::Hat ? 1.75f : 1.5f;
}

Vec3 Flat(const Vec3& vector) {
    return {vector.x, vector.y, 0.0f};
}

GenericMenuSystemUI& ItemMenu() {
    return *Game::Instance()->guiManager->genericMenuSystem;
}

void Track(const char* event, const Accessory& item) {
    Tracking::Salon::LogItemEvent(event, item.GetAccessoryName(), Game::Instance()->stationManager->station());
}

}  // namespace

void AccessoryDragging::OnGrabFromBox(Accessory& item, STTouch& finger, ToolGUIAccessoryPlacer& box) {
    _originPlacer = &box;
    _placeStartTime = Game::time;
    OnDragStart(item, finger, true);
    // OnDragStart has just filled in the values for a drag from the character, so these must be
    // written after it: the rise replaces the lift, the depth changes slowly, and the finger gets
    // a movement budget to spend.
    _grabStartTime = kNotRunning;
    _minDraggedAmountForValidDrag = kMovementBudget;
    _zPlaneLerp = kSlowDepthSpeed;
    item.validDrag = false;
    // Comes last because it ends the drag at once through OnDragEnd, which clears the item, the
    // box and both clocks. A locked item thus falls straight away.
    if (!item.IsUnlocked()) _accessoryManager.ReleaseDraggedAccessory();
}

void AccessoryDragging::OnDragStart(Accessory& item, STTouch& finger, bool isFromBox) {
    const Node& node = item.GetNode();
    _accessory = &item;
    _touch = &finger;
    _originalPosition = node.Position();
    _originalRotation = node.Rotation();
    _originalScale = node.LocalScale();

    _grabStartTime = Game::time;
    _prevGrabValue = 0.0f;
    _draggingZPlane = _originalPosition.z;
    _zPlaneLerp = kFastDepthSpeed;
    _prevTouchPos = _touchLerpedPos = SimplyTouch::ScreenPositionAtZPerspective(finger.Position, _draggingZPlane);
    _prevTouchScreenPos = finger.DIPos();
    _touchPosX = finger.Position.x;
    _minDraggedAmountForValidDrag = 0.0f;

    item.isDraggedFromBox = isFromBox;
    item.deltaVelocity = item.deltaMovement = {};
    _accessoryManager.PlayAccessorySound(item.accessorySoundType, AccessorySoundEventType::Take,
                                         AudioManager::GetPan(_touchPosX));
    item.OnAccessoryStartDrag(finger);
    if (isFromBox) Track(Tracking::Salon::ItemDrag, item);
    ItemMenu().Close(true);
}

void AccessoryDragging::OnDragUpdate(const TouchList& touches) {
    if (!_accessory) return;
    STTouch& finger = *touches.front();
    Node& node = _accessory->GetNode();
    const Vec3 before = node.Position();

    // Comes first, because FingerPoint projects onto this plane.
    _draggingZPlane = MoveTowards(_draggingZPlane, TargetDepth(), Time::Delta() * _zPlaneLerp);
    const Vec3 fingerPoint = FingerPoint(finger);
    const Vec3 smoothedBefore = _touchLerpedPos;
    _touchLerpedPos = Lerp(_touchLerpedPos, fingerPoint, Time::Delta() * kFingerSmoothing);
    _touchPosX = finger.Position.x;

    if (_placeStartTime != kNotRunning) {
        RiseOutOfBox(fingerPoint);
    } else {
        _accessory->OnAccessoryDrag(finger);
        // The item moves by the smoothed finger's step rather than to the finger, so the offset at
        // which it was grabbed is kept. In a frame of 0.0125 s the smoothing closes 40 * 0.0125 =
        // 0.5 of the gap.
        const Vec3 moved = before + _touchLerpedPos - smoothedBefore;
        node.SetPosition({moved.x, moved.y + StepGrabLift(), fingerPoint.z});
    }
    if (touches.size() == 2 && _accessory->SupportsMultiTouchScaleRotation()) Pinch(touches);

    _accessory->deltaVelocity = Flat(fingerPoint - _prevTouchPos);
    _accessory->deltaMovement = Flat(node.Position() - before);
    _prevTouchPos = fingerPoint;
    SpendMovementBudget(finger);
}

float AccessoryDragging::TargetDepth() const {
    if (_accessory->accessoryType == AccessoryType::Clothing) return _accessoryManager.clothDraggingPlaneZ();
    if (_accessory->AlwaysRenderOnTopOnDrag()) return kOnTopZ;
    return _accessory->SupportsLayering() ? _accessoryManager.draggingPlaneZ() : _accessoryManager.accessoryPlaneZ;
}

Vec3 AccessoryDragging::FingerPoint(const STTouch& finger) const {
    const ZoomManager* zoom = Game::Instance()->zoomManager;
    // Under the magnifier the finger is mapped through the zoomed area onto the same depth plane.
    // Items that render on top ignore the zoom.
    if (!zoom || !zoom->IsZooming() || _accessory->AlwaysRenderOnTopOnDrag()) {
        return SimplyTouch::ScreenPositionAtZPerspective(finger.Position, _draggingZPlane);
    }
    return zoom->GetZoomAreaWorldPosition(finger.Position, Plane(kForward, kForward * _draggingZPlane));
}

void AccessoryDragging::RiseOutOfBox(const Vec3& fingerPoint) {
    Node& node = _accessory->GetNode();
    const Curve& curve = _curves.accessoryPlaceCurve;
    const float time = Game::time - _placeStartTime;
    const float duration = curve.Duration();

    // The pace of 4 brings the position to the curve's end after a quarter of its duration. The
    // target is recomputed in each call, so the item follows a finger that moves meanwhile.
    const float risen = curve.Evaluate(kRisePace * time);
    const bool isLashes = _accessory->accessoryType == AccessoryType::EyelashSet;
    const float height = isLashes ? verticalTouchOffsetEyelash : verticalTouchOffsetFromBox;
    _zPlaneLerp = Lerp(kSlowDepthSpeed, kFastDepthSpeed, risen);
    node.SetPosition(LerpUnclamped(_originalPosition, fingerPoint + kUp * height, risen));

    // Negative for the first fifth of the duration, then up to 1 at its end. At 0.6 of the
    // duration it is (0.6 - 0.2) / 0.8 = 0.5, which the pace doubles to 1.
    const float straightening = (time / duration - kStraightenDelay) / (1.0f - kStraightenDelay);
    node.SetRotation(LerpUnclamped(_originalRotation, Quat(), curve.Evaluate(kStraightenPace * straightening)));

    const Vec3 fullScale(Vec2(_accessory->startinScale) * _accessory->scaleMultiplierOutOfBox, _originalScale.z);
    node.SetLocalScale(LerpUnclamped(_originalScale, fullScale, _curves.accessoryPlaceScaleCurve.Evaluate(time)));

    if (time > duration) _placeStartTime = kNotRunning;
}

// The part of the lift that falls to this frame.
float AccessoryDragging::StepGrabLift() {
    if (_grabStartTime == kNotRunning) return 0.0f;
    const float time = Game::time - _grabStartTime;
    const float lift = _curves.accessoryGrabCurve.Evaluate(time) * verticalTouchOffset;
    if (time > _curves.accessoryGrabCurve.Duration()) _grabStartTime = kNotRunning;
    // Returning the change since the last call lets the lift add to the finger's movement instead
    // of replacing it. A lift that goes from 0.10 to 0.18 gives 0.08.
    return lift - std::exchange(_prevGrabValue, lift);
}

void AccessoryDragging::OnSecondTouchStart(const TouchList& touches) {
    if (!_accessory) return;
    _initialDistance = FingerDistance(touches);
    _previousAngle = FingerAngle(touches);
    // During the rise the live scale is still on its way, so the item's own start size serves as
    // the base.
    _initialScale = _placeStartTime != kNotRunning ? _accessory->startinScale.x : _accessory->GetNode().LocalScale().x;
}

void AccessoryDragging::Pinch(const TouchList& touches) {
    Node& node = _accessory->GetNode();
    // Fingers 200 pixels apart at first and 300 now give 1.5, so a scale of 1 aims at 1.5. Two
    // touches on the same spot would divide by zero, hence the fallback of 1.
    const float spread = _initialDistance == 0.0f ? 1.0f : FingerDistance(touches) / _initialDistance;
    const float scale = Clamp(_initialScale * spread, kMinScale, MaxScale(_accessory->accessoryType));
    node.SetLocalScale(Lerp(node.LocalScale(), Vec3(scale, scale, kFlatScaleZ), Game::deltaTime * kScaleSmoothing));

    const float angle = FingerAngle(touches);
    // Adds the turn since the last call, taken the short way round: from 179 to -179 degrees is 2,
    // which turns the item by 5.
    node.SetEuler({0.0f, 0.0f, node.Euler().z + kTurnGain * DeltaAngle(_previousAngle, angle)});
    _previousAngle = angle;
}

float AccessoryDragging::FingerDistance(const TouchList& touches) {
    return Distance(touches[0]->Position, touches[1]->Position);
}

float AccessoryDragging::FingerAngle(const TouchList& touches) {
    const Vec2 between = touches[0]->Position - touches[1]->Position;
    return -std::atan2(between.y, between.x) * kRadToDeg;
}

void AccessoryDragging::SpendMovementBudget(const STTouch& finger) {
    // A drag from the character starts with no budget, returns here and leaves validDrag as it
    // was.
    if (_minDraggedAmountForValidDrag <= 0.0f) return;
    // The distance is measured from where the drag began, squared, and charged at each update. A
    // finger resting 3 units away costs 9 a time: 20, 11, 2, -7, so the third update makes the
    // drag valid.
    _minDraggedAmountForValidDrag -= LengthSquared(finger.DIPos() - _prevTouchScreenPos);
    if (_minDraggedAmountForValidDrag <= 0.0f) _accessory->validDrag = true;
}

// A mere tap is not, and so knocks an item off.
bool AccessoryDragging::IsDeliberate() const {
    // An idle clock holds minus infinity, so max picks the running one. Once both have finished,
    // the elapsed time is infinite and the test passes.
    return Game::time - std::max(_grabStartTime, _placeStartTime) > kMinDragTime &&
           _minDraggedAmountForValidDrag <= 0.0f;
}

bool AccessoryDragging::OnDragEnd(bool cancelledDrag) {
    // Release still needs the touch and the box, so they are cleared after it.
    const bool placed = _accessory && Release(*_accessory, cancelledDrag);
    if (_originPlacer) _originPlacer->EndTouchingPlacer();

    _accessory = nullptr;
    _originPlacer = nullptr;
    _touch = nullptr;
    _grabStartTime = _placeStartTime = kNotRunning;
    return placed;
}

bool AccessoryDragging::Release(Accessory& item, bool cancelledDrag) {
    item.OnAccessoryRelease(*_touch);
    const bool valid = !cancelledDrag && IsDeliberate();
    // A zero velocity makes AccessoryFalling hop the item instead of throwing it.
    if (!valid) item.deltaVelocity = {};
    // The placing attempt stands last, so that a cancelled, too short or too fast drag does not
    // reach the character. A finger step of 0.1 or more in the last update counts as a throw.
    const bool placed =
        valid && Length(item.deltaVelocity) < kThrowStep && _accessoryManager.TryPlaceAccessoryOnCharacter(item);

    if (!placed) _accessoryManager.AnimateFall(item);
    if (placed && item.isDraggedFromBox) Track(Tracking::Salon::ItemPlace, item);
    _accessoryManager.PlayAccessorySound(item.accessorySoundType,
                                         placed ? AccessorySoundEventType::Place : AccessorySoundEventType::Throw,
                                         AudioManager::GetPan(_touchPosX));
    if (_originPlacer && _originPlacer->hasMenuSystem) ItemMenu().AppearAllObjects();
    return placed;
}
