/*
 * Turns touches into two values, how far the shelf is open and how far it is scrolled, and places
 * the panel's camera by them. Drags write the raw _openT and _scrollTarget, Tick brings these to
 * rest once the finger is gone, and smoothed copies of them drive the camera. The two gestures
 * affect each other: _scrollWeight dampens the opening, and a clear vertical pull ends the
 * scrolling. The rows are built once, and the active one sets the limits of the scroll.
 */
#include "salon/shelf/StationCategoryPanel.h"

#include "core/game/Game.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "salon/shelf/MultiStationToolBoxGUI.h"
#include "salon/stations/MultiStation.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"

namespace {

// Fractions of the screen.
constexpr float kPressBandClosed = 0.3f;
constexpr float kPressBandOpen = 0.5f;
constexpr float kDeadZone = 0.03f;
constexpr float kRiseThatEndsScrolling = 0.05f;

constexpr float kDeadTime = 0.1f;
constexpr float kSmoothingRate = 16.0f;
constexpr float kOpeningGain = 6.0f;
constexpr float kOpeningGainWhileScrolling = 0.8f;
constexpr float kOverpull = 0.1f;
constexpr float kScrollGain = 3.0f;
constexpr float kScrollWeightRate = 6.0f;
constexpr float kRayLength = 100.0f;

Vec2 FrameTravel(const STTouch* touch) {
    return (touch->Position - touch->PrevPosition) / Screen::Size();
}

}  // namespace

StationCategoryPanel::MultiStationContent::MultiStationContent(MultiStation* place, const Vec3& centre)
    : multiStation(place), toolBoxGUIs(place->GetToolBoxGUIs()) {
    // The maximum keeps an empty row at zero gaps instead of -1.
    const float gaps = std::max(float(toolBoxGUIs.size()) - 1.0f, 0.0f);
    scrollLength = gaps / 4;
    for (size_t i = 0; i < toolBoxGUIs.size(); ++i) {
        // Centres the row: five boxes have four gaps, stand at +2, +1, 0, -1 and -2 along kRight,
        // and get a scroll length of 1.
        toolBoxGUIs[i]->SetInitPos(centre + kRight * (gaps / 2 - float(i)));
    }
}

void StationCategoryPanel::Setup() {
    _initCameraPos = categoryPanelCamera->GetNode().LocalPosition();
    _stationManager = Game::Instance()->stationManager.get();
    EnsureMultiStationContent();
}

void StationCategoryPanel::EnsureMultiStationContent() {
    // The rows are filled in once, before any is looked up: _activeMultiStationContent points into
    // the vector, and later growth could move them.
    if (!_multiStationContents.empty()) return;
    for (MultiStation* place : _stationManager->multiStations) {
        _multiStationContents.emplace_back(place, boxStartPos->Position());
    }
    _activeMultiStationContent = MultiStationToContent(_stationManager->activeMultiStation()->multiStationType);
}

const StationCategoryPanel::MultiStationContent* StationCategoryPanel::MultiStationToContent(
    MultiStationType type) const {
    for (const MultiStationContent& row : _multiStationContents) {
        if (row.multiStation->multiStationType == type) return &row;
    }
    return nullptr;
}

void StationCategoryPanel::OnMultiStationSelect() {
    _activeMultiStationContent = MultiStationToContent(_stationManager->activeMultiStation()->multiStationType);
    _scrollTarget = 0.0f;
    Close();
}

void StationCategoryPanel::Tick() {
    UpdateOpening();
    if (_activeMultiStationContent) {
        // Repeated in every frame, so a shelf opened at a place without one is closed again.
        if (!_activeMultiStationContent->multiStation->hasShelf) Close();
        UpdateScrolling();
    }
    // Unclamped, so that a pull past either end shows in the camera's height.
    const float height = LerpUnclamped(cameraClosedPosition, cameraOpenPosition, _smoothOpenT);
    categoryPanelCamera->GetNode().SetLocalPosition({_initCameraPos.x + _smoothScrollTarget, height, _initCameraPos.z});
    _stationManager->activeMultiStation()->OnMultiStationUpdate();
}

void StationCategoryPanel::UpdateOpening() {
    const float deltaTime = Time::Delta();
    // Closing adds a negative step: with a closingTime of 0.5, a frame of 0.02 s takes away 0.04.
    // During a drag the finger alone sets _openT.
    if (!_isDraggingToOpenClose) _openT = Clamp01(_openT + deltaTime / (_isOpen ? openingTime : -closingTime));
    if (_autoCloseTimer >= 0.0f) {
        _autoCloseTimer -= deltaTime;
        if (_autoCloseTimer < 0.0f) Close();
    }
    _smoothOpenT = Lerp(_smoothOpenT, _openT, deltaTime * kSmoothingRate);
}

void StationCategoryPanel::UpdateScrolling() {
    const float smoothing = Time::Delta() * kSmoothingRate;
    const float length = _activeMultiStationContent->scrollLength;
    // A finger may pull the row past its end. After release, with a length of 1, a target of 1.4
    // eases back to 1.
    if (!_isScrolling) _scrollTarget = Lerp(_scrollTarget, Clamp(_scrollTarget, -length, length), smoothing);
    _smoothScrollTarget = Lerp(_smoothScrollTarget, _scrollTarget, smoothing);
}

void StationCategoryPanel::Open() {
    _isOpen = true;
    if (Station* station = _stationManager->station()) station->MarkOpenedShelfTutorial();
}

bool StationCategoryPanel::IsAutoClosing() const {
    // Covers the wait before closing and the closing itself. IsInterestedInTouch turns presses
    // away during both.
    return (!_isOpen && _openT > 0.0f) || _autoCloseTimer >= 0.0f;
}

bool StationCategoryPanel::IsInterestedInTouch(const STTouch* touch) const {
    return !IsAutoClosing() &&
           touch->Position.y / float(Screen::Height()) < (_isOpen ? kPressBandOpen : kPressBandClosed);
}

void StationCategoryPanel::DragToOpenCloseStart(const STTouch* /*touch*/) {
    touchCanStartDragging = !_activeMultiStationContent || _activeMultiStationContent->multiStation->hasShelf;
    if (!touchCanStartDragging) return;

    _isDraggingToOpenClose = true;
    _panelIsRespondingToTouch = false;
    _updateTouchDeltaY = 0.0f;
    _openAmountOnDragStart = _openT;
    _dragToOpenCloseStartTime = Time::Now();
}

void StationCategoryPanel::DragToOpenCloseUpdate(const STTouch* touch) {
    if (!_isDraggingToOpenClose || !touchCanStartDragging) return;

    const Vec2 travel = (touch->Position - touch->StartPosition) / Screen::Size();
    // Both the time and the distance must be passed before the shelf follows. From then on it
    // responds until the drag ends, even if the finger comes back.
    if (Time::Now() - _dragToOpenCloseStartTime >= kDeadTime && Length(travel) > kDeadZone) {
        _panelIsRespondingToTouch = true;
    }
    if (!_panelIsRespondingToTouch) return;

    _autoCloseTimer = -1.0f;
    _updateTouchDeltaY = FrameTravel(touch).y;
    // The longer the finger has scrolled, the less it opens: a rise of 0.01 adds 0.06 at weight 0,
    // but 0.008 at weight 1.
    const float gain = Lerp(kOpeningGain, kOpeningGainWhileScrolling, _scrollWeight);
    _openT = Clamp(_openT + gain * _updateTouchDeltaY, -kOverpull, 1.0f + kOverpull);
    if (std::abs(travel.y) > kRiseThatEndsScrolling) StopScrolling();
}

void StationCategoryPanel::DragToOpenCloseEnd(const STTouch* touch) {
    _isDraggingToOpenClose = false;
    if (!touchCanStartDragging) return;

    _openT = Clamp01(_openT);
    const float lastRise = FrameTravel(touch).y;
    // Takes the stronger of the last followed frame and this one, as the finger may be still when
    // it lifts. A flick too short to be followed counts by lastRise alone.
    const float speed = std::abs(_updateTouchDeltaY) > std::abs(lastRise) ? _updateTouchDeltaY : lastRise;
    if (std::abs(speed) <= swipeThreshold) {
        SettleAfterSlowDrag();
    } else if (speed > 0.0f) {
        Open();
    } else {
        Close();
    }
}

void StationCategoryPanel::SettleAfterSlowDrag() {
    const float pulled = _openT - _openAmountOnDragStart;
    if (pulled >= openCloseThreshold) return Open();
    if (-pulled >= openCloseThreshold) return Close();
    // A short pull is settled by position. With a threshold of 0.3, a shelf pulled from 1 to 0.8
    // opens again, and one pulled from 0 to 0.2 closes.
    if (_openT > openCloseThreshold) return Open();
    if (_openT < 1.0f - openCloseThreshold) Close();
}

bool StationCategoryPanel::IsInterestedInScrollTouch(const STTouch* touch) const {
    return _isOpen && categoryPanelCollider->Raycast(touch->ToRay(categoryPanelCamera), kRayLength);
}

void StationCategoryPanel::ScrollStart(const STTouch* /*touch*/) {
    if (!_activeMultiStationContent) OnMultiStationSelect();
    _isScrolling = true;
    _scrollWeight = 0.0f;
}

void StationCategoryPanel::ScrollUpdate(const STTouch* touch) {
    if (!_isScrolling) return;
    _autoCloseTimer = -1.0f;
    _scrollWeight = Clamp01(_scrollWeight + Time::Delta() * kScrollWeightRate);
    const float beyond = std::abs(_scrollTarget) - _activeMultiStationContent->scrollLength;
    // The pull weakens past the end of the row: 0.5 beyond it, the gain is 1.5 instead of 3.
    _scrollTarget += FrameTravel(touch).x * Lerp(kScrollGain, 0.0f, beyond);
}

void StationCategoryPanel::ScrollEnd(const STTouch* /*touch*/) {
    StopScrolling();
}

void StationCategoryPanel::StopScrolling() {
    _isScrolling = false;
    _scrollWeight = 0.0f;
}
