#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/touch/SimplyTouch.h"
#include "core/update/SubComponent.h"
#include "engine/math/Math.h"
#include "salon/stations/StationType.h"

class MultiStation;
class Station;
class StationDragging;
class StationTouchRouter;

// Builds the strip, knows the current place and station, and changes them. Its router decides what each finger on the
// lower part of the screen is for.
class StationManager : public SubComponent {
public:
    static constexpr StationType DEFAULT_STATION = StationType::Cutting;

    StationManager();
    ~StationManager() override;

    void Init() override;
    void Setup() override;
    void Tick() override;

    [[nodiscard]] Station* station() const { return _station; }
    [[nodiscard]] Station* previousStation() const { return _previousStation; }
    [[nodiscard]] MultiStation* activeMultiStation() const { return _activeMultiStation; }
    [[nodiscard]] MultiStation* previousMultiStation() const { return _previousMultiStation; }

    [[nodiscard]] bool StationOfTypeExists(StationType type) const { return StationTypeToStation(type) != nullptr; }
    [[nodiscard]] Station* StationTypeToStation(StationType type) const;
    [[nodiscard]] MultiStation* MultiStationTypeToStation(MultiStationType type) const;
    [[nodiscard]] MultiStationType GetMultiStationTypeFromStationType(StationType type) const;
    // Empty when no place holds it.
    [[nodiscard]] std::string GetMultiStationNameFromStationType(StationType type) const;
    [[nodiscard]] bool ContainsMultistation(const MultiStation* multiStation) const;
    // Stops at the ends of the strip.
    [[nodiscard]] MultiStation* GetNextMultiStationWithIndex(int deltaIndex) const;
    // The station whose parcel should be shown first. It may be asked before Init.
    [[nodiscard]] std::optional<StationType> HaveUnboxingStation() const;
    [[nodiscard]] bool CanSelectStation() const;
    [[nodiscard]] float GetToolAppearTimeTotal() const { return _toolAppearTimeTotal; }
    [[nodiscard]] float GetToolDisappearTimeTotal() const { return _toolDisappearTimeTotal; }

    void SelectMultiStation(MultiStationType type, bool selectStation);
    // A teleport jumps behind a fade, and lands `teleportOffset` short of the place.
    void SelectMultiStation(MultiStationType type, bool teleport, const Vec3& teleportOffset, bool selectStation);
    void SelectMultiStationFromStationType(StationType type, bool selectStation);
    void SelectMultiStationWithDeltaIndex(int deltaIndex);
    void SelectStation(StationType type, bool selectMultiStationFromType, bool animateToolGUIs, bool selectToolBox);
    void SelectStationFromMultiToolBox(StationType type);
    void SelectUnlockStation(StationType type);

    void EnterSalon();
    void ExitSalon();
    [[nodiscard]] bool TakesTouches() const { return _enteredSalon && !_exitSalon; }
    void OnStationStart();
    void OnStationUpdate();
    void OnStationEnd();

    void OnTouch(TouchList& touches);
    void OnTouchStart(STTouch* touch, bool decreaseSensitivityToStartDrag);
    void OnTouchUpdate(STTouch* touch);
    void OnTouchEnd(STTouch* touch);
    void StartWaitToPassTouchToTool();
    void UpdateWaitToPassTouchToTool(STTouch* touch);
    void StopWaitToPassTouchToTool();
    void StationDraggingTookedTouch();
    // These keep the finger that is down now from moving the strip, or the shelf.
    void DisableStationDragging();
    void DisableCategoryPanelDragging();

    std::vector<MultiStation*> multiStations;  // after Init: the unlocked ones, from left to right
    std::vector<Station*> stations;
    std::unique_ptr<StationDragging> stationDragging;  // never null
    StationType startStation = DEFAULT_STATION;

private:
    [[nodiscard]] MultiStation* HolderOf(StationType type) const;
    void ChangeMultiStation(MultiStation& next, bool selectStation);
    void ChangeStation(Station& next, bool animateToolGUIs, bool selectToolBox);

    std::unique_ptr<StationTouchRouter> _router;
    MultiStation* _activeMultiStation = nullptr;
    MultiStation* _previousMultiStation = nullptr;
    Station* _station = nullptr;
    Station* _previousStation = nullptr;
    float _toolAppearTimeTotal = 0.5f;
    float _toolDisappearTimeTotal = 0.4f;
    float _timeStationSelect = 0.0f;
    bool _enteredSalon = false;
    bool _exitSalon = false;
};
