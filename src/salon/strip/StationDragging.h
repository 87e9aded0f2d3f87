#pragma once

#include <span>

#include "core/update/SubComponent.h"
#include "engine/math/Geometry.h"

class Character;
class DotManager;
class MultiStation;
class STTouch;
class StationCategoryPanel;
class StationManager;

// Moves along the strip. The places stand still; a pivot carries the camera and the character to them, after a finger
// or towards the selected place.
class StationDragging : public SubComponent {
public:
    void Setup() override;
    void Tick() override;

    // The strip is sorted from left to right, and has two places at least.
    void SetDraggingLimitations(std::span<MultiStation* const> strip);
    void SetDraggingTargetAndPositionFromStation(const MultiStation* multiStation);
    void SetDraggingTargetFromStation(const MultiStation* multiStation, bool teleport, const Vec3& teleportOffset);

    [[nodiscard]] bool IsInterestedInTouch(const STTouch* touch) const;
    [[nodiscard]] bool IsInterestedInTouchOnFarScreenSides(const STTouch* touch) const;
    [[nodiscard]] bool InterestedInTouchRay(const Ray& ray) const;
    void OnTouchStart(STTouch* touch, bool decreaseSensitivityToStartDrag);
    void OnTouchUpdate(STTouch* touch);
    void OnTouchEnd(STTouch* touch);
    // Lets the finger go without choosing a place.
    void DropTouch();

    // Also while the dots own the finger.
    [[nodiscard]] bool IsDragging() const { return _dragging || _dotsIsInterestedInTouch; }
    [[nodiscard]] bool IsMovingTowardsTargetStation() const {
        return _dragging || _animatingMovingTowardsTargetStation;
    }
    [[nodiscard]] bool IsTeleporting() const { return _teleportInProgress; }

    // From 0 at the left to 1 at the right: of all the way that the strip can be pulled, and of the way between the
    // end places.
    [[nodiscard]] float GetRelativePosition() const;
    [[nodiscard]] float GetStationRelativePosition() const;
    [[nodiscard]] float GetCameraRelativePosition() const;
    [[nodiscard]] float GetStationDistance() const { return _distBetweenStations; }

    Node* slidingPivotTransform = nullptr;
    Node* characterHorizontalPivot = nullptr;

    float velocity = 0.0f;                        // how far the character rolled in the last frame
    float minScreenYForOutOfDraggingArea = 0.0f;  // in pixels; a finger above it has left the table
    bool slideCanStartDragging = false;

private:
    enum class Verdict { Undecided, Drag, NoDrag };

    void MeasureScreen();
    void FollowWindowSize();
    [[nodiscard]] Verdict JudgeTouch(const STTouch* touch) const;
    void OnDragUpdate(const STTouch* touch);
    void ChoosePlaceOnRelease(const STTouch* touch);
    [[nodiscard]] int StepOnRelease(const STTouch* touch) const;
    void StartTravelling();
    void StopTravelling();
    void FinishTeleport();
    [[nodiscard]] Vec3 GetCharacterHorizontalOffset(const MultiStation& multiStation) const;
    void UpdateTravelling();
    [[nodiscard]] bool CharacterFollows() const;
    void MoveCharacter();

    StationManager* _stationManager = nullptr;
    Camera* _mainCamera = nullptr;
    DotManager* _dots = nullptr;
    StationCategoryPanel* _categoryPanel = nullptr;
    Character* _character = nullptr;

    bool _hasTouch = false;
    bool _waitingToDecideDragging = false;
    bool _decreaseSensitivityToStartDrag = false;
    bool _startTouchIsInterestedInSided = false;
    bool _dotsIsInterestedInTouch = false;
    bool _dragging = false;
    Vec3 _onTouchStartPos;

    bool _animatingMovingTowardsTargetStation = true;
    Vec3 _stationDraggingTarget;
    Vec3 _characterHorizontalLocalTarget;
    float _characterNonFollowOffset = 0.0f;  // how far the strip has gone without the character

    bool _teleportInProgress = false;
    Vec3 _teleportTarget;
    Vec3 _characterHorizontalLocalTeleportTarget;
    Vec3 _characterHorizontalLocalTeleportTargetOffset;

    float _measuredScreenHeight = 0.0f;
    Vec3 _deltaTouchScreenToWorld;  // x: metres a pixel
    Vec3 _initMainCameraLocalPosition;
    Bounds _draggableAreaBounds;
    Vec2 _horizontalLimits;
    Vec2 _stationHorizontalLimits;
    float _distBetweenStations = 0.0f;
    float _innerStationDistance = 0.0f;
    float _minDistForStationChange = 0.0f;
};
