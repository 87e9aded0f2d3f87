/*
 * Turns a finger's movement into a target on the strip, and eases the pivot towards it in Tick. A
 * touch runs through OnTouchStart, OnTouchUpdate and OnTouchEnd: it is judged to be a drag, a tap
 * on the dots or neither, and its release asks StationManager for a place. World x falls from the
 * first place to the last, so a larger x lies further left on the screen. SetDraggingLimitations
 * must run before Setup, which measures the table's edge from the bounds set there.
 */
#include "salon/strip/StationDragging.h"

#include "accessories/AccessoryManager.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/animation/CharacterAnimationController.h"
#include "core/game/Game.h"
#include "core/game/SalonEnterManager.h"
#include "core/gui/SalonGUIManager.h"
#include "core/util/Utils.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "render/scene/CameraManager.h"
#include "render/transitions/OverlayTransition.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/MultiStation.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/DotManager.h"
#include "salon/tools/ToolManager.h"
#include "services/sdk/Facade.h"

namespace {

// Fractions of the screen.
constexpr float kPressBand = 0.3f;
constexpr float kPressBandWithShelf = 0.4f;
constexpr float kFarSide = 0.05f;

// Metres that a finger travels.
constexpr float kDragFromSide = 0.03f;
constexpr float kDrag = 0.1f;
constexpr float kFirmIconSlack = 0.3f;
constexpr float kRiseNearLine = 0.01f;
constexpr float kRiseFarFromLine = 0.05f;
constexpr int kFirmIconFrames = 10;

// Fractions of the distance between two places.
constexpr float kChangeShare = 0.08f;
constexpr float kOverpullShare = 0.25f;

constexpr float kHandOverLineFactor = 1.5f;
constexpr float kExtraDraggableWidth = 50.0f;
constexpr float kOverpullDamping = 0.1f;
constexpr float kFlickGain = 10.0f;
constexpr float kMinDistForStationReached = 0.1f;
constexpr float kFollowRate = 10.0f;
constexpr float kCharacterSideStep = 0.5f;
constexpr Vec3 kTallScreenCameraPosition{0.0f, 1.582f, 2.7f};

float PlaceX(const MultiStation* place) {
    return place->GetNode().Position().x;
}

// With limits 0 and 4, an x of 3 gives 0.25. The result is not clamped, so an overpulled strip can
// go below 0 or above 1.
float FromLeft(float x, Vec2 limits) {
    return 1.0f - (x - limits.x) / (limits.y - limits.x);
}

}  // namespace

void StationDragging::Setup() {
    const Game& game = *Game::Instance();
    _stationManager = game.stationManager.get();
    _character = game.characterManager->characterInstance;
    _mainCamera = game.cameraManager->mainCamera;
    _dots = game.guiManager->dots;
    _categoryPanel = game.guiManager->stationCategoryPanel;
    _stationDraggingTarget = slidingPivotTransform->Position();

    if (VoskSprout::Facade::AspectRatioType() == VoskSprout::DeviceAspectRatioType::ExtraTall) {
        _mainCamera->GetNode().SetLocalPosition(kTallScreenCameraPosition);
    }
    // Read after the tall screen's override, because Tick rebuilds the camera's position from it
    // on each frame.
    _initMainCameraLocalPosition = _mainCamera->GetNode().LocalPosition();
    MeasureScreen();
}

void StationDragging::MeasureScreen() {
    const Vec3 eye = _mainCamera->GetNode().Position();
    const float width = float(Screen::Width());
    // Left edge minus right edge gives a positive x, so a finger moving right raises the target's
    // x and the strip goes along with it. A view 2 metres wide on 1000 pixels gives 0.002.
    _deltaTouchScreenToWorld =
        _mainCamera->ScreenToWorld({0.0f, 0.0f, eye.z}) - _mainCamera->ScreenToWorld({width, 0.0f, eye.z});
    _deltaTouchScreenToWorld.x /= width;

    const Vec3 tableEdge(eye.x, _draggableAreaBounds.Max().y, _draggableAreaBounds.Min().z);
    minScreenYForOutOfDraggingArea = _mainCamera->WorldToScreen(tableEdge).y * kHandOverLineFactor;
    _measuredScreenHeight = float(Screen::Height());
}

// The camera always sees the same height, so only the window's height matters.
void StationDragging::FollowWindowSize() {
    // Growth is measured against the height seen last. If the window goes from 1000 to 2000
    // pixels, the line doubles and the metres a pixel halve.
    const float growth = float(Screen::Height()) / _measuredScreenHeight;
    minScreenYForOutOfDraggingArea *= growth;
    _deltaTouchScreenToWorld.x /= growth;
    _measuredScreenHeight = float(Screen::Height());
}

void StationDragging::SetDraggingLimitations(std::span<MultiStation* const> strip) {
    // The first gap stands for all of them. With places at 4, 2 and 0 it is 2, a change of place
    // needs a pull of 0.16, and the limits 0 and 4 widen to -0.5 and 4.5.
    _distBetweenStations = PlaceX(strip[0]) - PlaceX(strip[1]);
    _minDistForStationChange = _distBetweenStations * kChangeShare;
    _innerStationDistance = _distBetweenStations * kOverpullShare;
    _stationHorizontalLimits = {PlaceX(strip.back()), PlaceX(strip.front())};
    _horizontalLimits = _stationHorizontalLimits + Vec2(-_innerStationDistance, _innerStationDistance);

    // The collider is not live this early, and would give empty bounds.
    const BoxCollider& area = *strip.front()->multiStationCollider;
    _draggableAreaBounds = Bounds::FromSize(area.center, area.size).Transformed(area.GetNode().LocalToWorld());
    _draggableAreaBounds.extents.x += kExtraDraggableWidth / 2;
}

void StationDragging::SetDraggingTargetAndPositionFromStation(const MultiStation* multiStation) {
    _stationDraggingTarget = multiStation->GetNode().Position();
    slidingPivotTransform->SetPosition(_stationDraggingTarget);
}

void StationDragging::SetDraggingTargetFromStation(const MultiStation* multiStation, bool teleport,
                                                   const Vec3& teleportOffset) {
    // Nothing moves yet: the goal waits in fields of its own until FinishTeleport, the overlay's
    // callback. Meanwhile _teleportInProgress keeps a released finger from choosing another place.
    if (teleport) {
        _teleportTarget = multiStation->GetNode().Position();
        _characterHorizontalLocalTeleportTarget = GetCharacterHorizontalOffset(*multiStation);
        _characterHorizontalLocalTeleportTargetOffset = teleportOffset;
        _teleportInProgress = true;
        Game::Instance()->guiManager->overlay->FadeIn({this, &StationDragging::FinishTeleport}, false);
        return;
    }

    // The offset is 0 while the character comes along. If it stayed behind, the chair gets no
    // distance to roll.
    const bool rolls = Approximately(_characterNonFollowOffset, 0.0f);
    const float distance = slidingPivotTransform->Position().x - PlaceX(multiStation);
    _character->characterAnimationController->chairMovement.TriggerChairMove(rolls ? distance : 0.0f);
    _stationDraggingTarget = multiStation->GetNode().Position();
    _characterHorizontalLocalTarget = GetCharacterHorizontalOffset(*multiStation);
}

void StationDragging::FinishTeleport() {
    _stationDraggingTarget = _teleportTarget;
    // The pivot lands short of the target by the offset and Tick eases it over the rest, while the
    // character takes its place at once.
    slidingPivotTransform->SetPosition(_teleportTarget - _characterHorizontalLocalTeleportTargetOffset);
    _characterHorizontalLocalTarget = _characterHorizontalLocalTeleportTarget;
    characterHorizontalPivot->SetLocalPosition(_characterHorizontalLocalTarget);
    _teleportInProgress = false;
    Game::Instance()->guiManager->overlay->FadeOut();
}

Vec3 StationDragging::GetCharacterHorizontalOffset(const MultiStation& multiStation) const {
    switch (multiStation.characterOffset) {
        case MultiStation::CharacterOffset::Left: return kRight * kCharacterSideStep;
        case MultiStation::CharacterOffset::Right: return kRight * -kCharacterSideStep;
        case MultiStation::CharacterOffset::Middle: return {};
        case MultiStation::CharacterOffset::PreviousStation: break;
    }
    // If the character never came along to the previous place, it must not turn up there now.
    const MultiStation* previous = _stationManager->previousMultiStation();
    const float standsAt = previous->characterFollows ? PlaceX(previous) : characterHorizontalPivot->Position().x;
    // Cancels the pivot's move: from a previous place at 4 to this one at 2 the offset is 2, so
    // the character stays at 4.
    return kRight * (standsAt - PlaceX(&multiStation));
}

bool StationDragging::IsInterestedInTouch(const STTouch* touch) const {
    const float band = _categoryPanel->IsOpen() ? kPressBandWithShelf : kPressBand;
    return touch->Position.y / float(Screen::Height()) < band || IsInterestedInTouchOnFarScreenSides(touch);
}

bool StationDragging::IsInterestedInTouchOnFarScreenSides(const STTouch* touch) const {
    const float x = touch->Position.x / float(Screen::Width());
    return x <= kFarSide || x >= 1.0f - kFarSide;
}

bool StationDragging::InterestedInTouchRay(const Ray& ray) const {
    return _draggableAreaBounds.Raycast(ray).has_value();
}

void StationDragging::OnTouchStart(STTouch* touch, bool decreaseSensitivityToStartDrag) {
    _hasTouch = true;
    _waitingToDecideDragging = true;
    slideCanStartDragging = true;
    _decreaseSensitivityToStartDrag = decreaseSensitivityToStartDrag;
    _dragging = false;
    _onTouchStartPos = touch->ScreenPositionAtZ(0.0f);
    _startTouchIsInterestedInSided = IsInterestedInTouchOnFarScreenSides(touch);
    _dotsIsInterestedInTouch = _dots->InterestedInTouch(touch);
    // Travelling begins on the press, before it is known whether this ends as a tap; OnTouchUpdate
    // takes it back if the dots lose interest.
    if (_dotsIsInterestedInTouch) StartTravelling();
}

void StationDragging::OnTouchUpdate(STTouch* touch) {
    if (!_hasTouch) return;

    if (_dotsIsInterestedInTouch && !_dots->InterestedInTouch(touch)) {
        _dotsIsInterestedInTouch = false;
        StopTravelling();
        _stationManager->StartWaitToPassTouchToTool();
    }
    if (_waitingToDecideDragging && slideCanStartDragging) {
        const Verdict verdict = JudgeTouch(touch);
        // NoDrag settles the matter for the rest of this touch. A Drag verdict while an accessory
        // is dragged does not, and the touch is judged again on the next update.
        if (verdict == Verdict::NoDrag) _waitingToDecideDragging = false;
        if (verdict == Verdict::Drag && !Game::Instance()->accessoryManager->IsDraggingAccessory()) {
            _waitingToDecideDragging = false;
            _dotsIsInterestedInTouch = false;
            _dragging = true;
            StartTravelling();
        }
    }
    if (_dragging) OnDragUpdate(touch);
}

// Judges by metres travelled since the press. A press at the far side needs 0.03 sideways and
// ignores rising. Elsewhere the rise is tested first, so a finger that goes up and across is no
// drag: at 0.1 of the screen below the line it may rise 0.026, and at a quarter of the screen
// 0.05.
StationDragging::Verdict StationDragging::JudgeTouch(const STTouch* touch) const {
    const Vec3 travel = glm::abs(touch->ScreenPositionAtZ(0.0f) - _onTouchStartPos);
    if (_startTouchIsInterestedInSided) return travel.x > kDragFromSide ? Verdict::Drag : Verdict::Undecided;

    // The nearer to the tools, the sooner a rising finger counts as meant for them.
    const float belowLine = (minScreenYForOutOfDraggingArea - touch->Position.y) / float(Screen::Height());
    if (belowLine < 0.0f || travel.y > Lerp(kRiseNearLine, kRiseFarFromLine, belowLine * 4.0f)) return Verdict::NoDrag;

    // Such a touch never becomes a drag; it waits until the frames or the sideways slack run out,
    // and then is NoDrag.
    if (_decreaseSensitivityToStartDrag) {
        return touch->FramesDown > kFirmIconFrames || travel.x > kFirmIconSlack ? Verdict::NoDrag : Verdict::Undecided;
    }
    return travel.x > kDrag ? Verdict::Drag : Verdict::Undecided;
}

void StationDragging::OnDragUpdate(const STTouch* touch) {
    const MultiStation* place = _stationManager->activeMultiStation();
    Vec2 limits = _horizontalLimits;
    // Right means a smaller x, so a closed right side raises the lower limit. For a place at 2
    // with a gap of 2 it becomes 1.5, which leaves some give.
    if (!place->canDragRight) limits.x = PlaceX(place) - _innerStationDistance;
    if (!place->canDragLeft) limits.y = PlaceX(place) + _innerStationDistance;

    const float delta = (touch->Position.x - touch->PrevPosition.x) * _deltaTouchScreenToWorld.x;
    _stationDraggingTarget.x = Utils::SoftClampDelta(_stationDraggingTarget.x, delta, limits, kOverpullDamping);
}

void StationDragging::OnTouchEnd(STTouch* touch) {
    if (_hasTouch && !_teleportInProgress) ChoosePlaceOnRelease(touch);
    DropTouch();
}

void StationDragging::ChoosePlaceOnRelease(const STTouch* touch) {
    if (!slideCanStartDragging) {
        _stationManager->SelectMultiStationWithDeltaIndex(0);
        return;
    }
    OnDragUpdate(touch);
    // A dragged strip is released by its pull, even with the finger on a dot. The dots are asked
    // again because a slide since the press rules out a tap.
    const int dot = !_dragging && _dots->InterestedInTouch(touch) ? _dots->GetTouchedStationIndex(touch) : -1;
    if (dot >= 0) {
        _stationManager->SelectMultiStation(_stationManager->multiStations[size_t(dot)]->multiStationType, true);
    } else {
        _stationManager->SelectMultiStationWithDeltaIndex(StepOnRelease(touch));
    }
}

// Returns -1 for the place on the left, 1 for the right and 0 to stay. For a flick the direction
// decides, since ten times a travel in pixels easily clears the threshold in metres. Otherwise, an
// active place at 2 and a target at 2.2 pull by 0.2, more than 0.16, and give -1 if canDragLeft
// allows it.
int StationDragging::StepOnRelease(const STTouch* touch) const {
    const MultiStation* place = _stationManager->activeMultiStation();
    const Vec2 travel = touch->Position - touch->StartPosition;
    const bool flicked = touch->Slided() && std::abs(travel.x) > 2.0f * std::abs(travel.y);
    const float pull = flicked ? kFlickGain * travel.x : _stationDraggingTarget.x - PlaceX(place);

    if (std::abs(pull) < _minDistForStationChange) return 0;
    if (pull > 0.0f) return place->canDragLeft ? -1 : 0;
    return place->canDragRight ? 1 : 0;
}

// _animatingMovingTowardsTargetStation is left alone, so UpdateTravelling can still finish the
// glide.
void StationDragging::DropTouch() {
    _hasTouch = false;
    _waitingToDecideDragging = false;
    _dotsIsInterestedInTouch = false;
    _dragging = false;
}

void StationDragging::StartTravelling() {
    if (std::exchange(_animatingMovingTowardsTargetStation, true)) return;
    Game::Instance()->toolManager->SelectTool(ToolType::None, false);
}

void StationDragging::StopTravelling() {
    _animatingMovingTowardsTargetStation = false;
    _stationManager->OnStationStart();
}

void StationDragging::Tick() {
    FollowWindowSize();
    UpdateTravelling();

    const Vec3 before = slidingPivotTransform->Position();
    // Covers a share of what is left, about a sixth at 60 frames a second, so the pivot slows as
    // it nears.
    const Vec3 after = Lerp(before, _stationDraggingTarget, Time::Delta() * kFollowRate);
    if (after != before) slidingPivotTransform->SetPosition(after);
    // Must precede MoveCharacter, which zeroes it when the character stays behind.
    velocity = Distance(before, after);
    MoveCharacter();

    const float drop = _categoryPanel->GetSmoothOpenT() * _categoryPanel->mainCameraOpenOffset;
    _mainCamera->GetNode().SetLocalPosition(
        {0.0f, _initMainCameraLocalPosition.y - drop, _initMainCameraLocalPosition.z});
    if (IsMovingTowardsTargetStation()) _character->OnStationDragging();
}

// Arrival means within 0.1 metres across and up, with depth left out. A held finger keeps the
// journey open even then. The flag starts out true, so the first arrival also calls
// OnStationStart. With no journey running, a target that has moved away starts one, except while
// the salon is being entered.
void StationDragging::UpdateTravelling() {
    const bool arrived =
        Distance(Vec2(slidingPivotTransform->Position()), Vec2(_stationDraggingTarget)) <= kMinDistForStationReached;
    if (_animatingMovingTowardsTargetStation) {
        if (arrived && !_hasTouch) StopTravelling();
    } else if (!Game::Instance()->salonEnterManager->IsEnteringSalon()) {
        if (arrived) {
            _stationManager->OnStationUpdate();
        } else {
            StartTravelling();
        }
    }
}

// If the active place lets the character follow, it comes along at rest, or while the pivot heads
// for an open side whose place allows it too. Towards a closed side it stays behind, and the
// neighbour is not looked up.
bool StationDragging::CharacterFollows() const {
    const MultiStation* place = _stationManager->activeMultiStation();
    const float past = slidingPivotTransform->Position().x - PlaceX(place);
    if (!place->characterFollows) return false;
    if (past == 0.0f) return true;
    if (!(past > 0.0f ? place->canDragLeft : place->canDragRight)) return false;
    return _stationManager->GetNextMultiStationWithIndex(past > 0.0f ? -1 : 1)->characterFollows;
}

void StationDragging::MoveCharacter() {
    if (CharacterFollows()) {
        _characterNonFollowOffset = 0.0f;
        characterHorizontalPivot->SetLocalPosition(Lerp(characterHorizontalPivot->LocalPosition(),
                                                        _characterHorizontalLocalTarget, Time::Delta() * kFollowRate));
        return;
    }
    _characterNonFollowOffset = slidingPivotTransform->Position().x - PlaceX(_stationManager->activeMultiStation());
    velocity = 0.0f;
    // Takes back what the pivot has moved: at 2.3 with the place at 2, the character shifts by
    // -0.3 and so stands still in the world.
    characterHorizontalPivot->SetLocalPosition(_characterHorizontalLocalTarget - kRight * _characterNonFollowOffset);
}

float StationDragging::GetRelativePosition() const {
    return FromLeft(slidingPivotTransform->Position().x, _horizontalLimits);
}

float StationDragging::GetStationRelativePosition() const {
    return FromLeft(slidingPivotTransform->Position().x, _stationHorizontalLimits);
}

// Reads the camera itself instead of the pivot, on the scale of the end places.
float StationDragging::GetCameraRelativePosition() const {
    return FromLeft(_mainCamera->GetNode().Position().x, _stationHorizontalLimits);
}
