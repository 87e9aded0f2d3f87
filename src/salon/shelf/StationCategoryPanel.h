#pragma once

#include <vector>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Math.h"
#include "salon/stations/StationType.h"

class MultiStation;
class MultiStationToolBoxGUI;
class STTouch;
class StationManager;

// The shelf that is pulled up from the bottom of the screen, with a box for each station of the current place. It
// stands still, and opens and scrolls by moving a camera of its own.
class StationCategoryPanel : public MasterBehaviour {
public:
    // One place's row of boxes.
    struct MultiStationContent {
        MultiStationContent(MultiStation* place, const Vec3& centre);

        MultiStation* multiStation;
        std::vector<MultiStationToolBoxGUI*> toolBoxGUIs;
        float scrollLength;
    };

    void Setup() override;
    void Tick() override;

    void Open();
    void Close() { _isOpen = false; }
    void CancelOpenCloseTouch() { _isDraggingToOpenClose = false; }

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    [[nodiscard]] bool IsDraggingToOpenClose() const { return _isDraggingToOpenClose; }
    [[nodiscard]] bool IsScrolling() const { return _isScrolling; }
    [[nodiscard]] bool IsAutoClosing() const;
    [[nodiscard]] float GetSmoothOpenT() const { return _smoothOpenT; }

    [[nodiscard]] bool IsInterestedInTouch(const STTouch* touch) const;
    void DragToOpenCloseStart(const STTouch* touch);
    void DragToOpenCloseUpdate(const STTouch* touch);
    void DragToOpenCloseEnd(const STTouch* touch);

    [[nodiscard]] bool IsInterestedInScrollTouch(const STTouch* touch) const;
    void ScrollStart(const STTouch* touch);
    void ScrollUpdate(const STTouch* touch);
    void ScrollEnd(const STTouch* touch);

    void OnMultiStationSelect();
    // The row stays until the next place is selected.
    void OnMultiStationDeselect() {}
    void OnSelectToolBoxGUI() { _autoCloseTimer = autoCloseTimeOnBoxSelect; }
    void EnsureMultiStationContent();
    // The boxes come with their stations, so there is never a need.
    void EnsureToolBoxGUIs() {}
    [[nodiscard]] const MultiStationContent* MultiStationToContent(MultiStationType type) const;

    Node* boxStartPos = nullptr;  // the middle of the row
    Camera* categoryPanelCamera = nullptr;
    Collider* categoryPanelCollider = nullptr;
    float openingTime = 1.0f;
    float closingTime = 1.0f;
    float openCloseThreshold = 0.5f;
    float cameraOpenPosition = 0.0f;  // the camera's local y
    float cameraClosedPosition = 0.0f;
    float mainCameraOpenOffset = 0.5f;
    float autoCloseTimeOnBoxSelect = 0.5f;
    float swipeThreshold = 0.02f;  // screen heights a frame

    bool touchCanStartDragging = true;

private:
    void UpdateOpening();
    void UpdateScrolling();
    void StopScrolling();
    void SettleAfterSlowDrag();

    StationManager* _stationManager = nullptr;
    std::vector<MultiStationContent> _multiStationContents;
    const MultiStationContent* _activeMultiStationContent = nullptr;
    Vec3 _initCameraPos;

    bool _isOpen = false;
    bool _isDraggingToOpenClose = false;
    bool _panelIsRespondingToTouch = false;
    float _openT = 0.0f;
    float _smoothOpenT = 0.0f;
    float _openAmountOnDragStart = 0.0f;
    float _dragToOpenCloseStartTime = 0.0f;
    float _updateTouchDeltaY = 0.0f;
    float _autoCloseTimer = -1.0f;  // negative for none

    bool _isScrolling = false;
    float _scrollTarget = 0.0f;
    float _smoothScrollTarget = 0.0f;
    float _scrollWeight = 0.0f;
};
