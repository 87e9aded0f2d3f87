#pragma once

#include <optional>
#include <vector>

#include "core/update/MasterBehaviour.h"
#include "salon/stations/StationType.h"

class GenericMenuSystemUI;
class MultiStationToolBoxGUI;
class STTouch;
class Station;
class StationCategoryPanel;

// One place on the strip. It shows one of its stations at a time; the others are reached through the shelf.
class MultiStation : public MasterBehaviour {
public:
    using MultiStationType = ::MultiStationType;
    enum class CharacterOffset { Left, Middle, Right, PreviousStation };

    struct UnboxingStation {
        StationType type;
        int priority;
    };

    void Setup() override;

    [[nodiscard]] virtual bool IsUnlocked() const;
    virtual void OnMultiStationStart();
    void OnMultiStationUpdate();
    virtual void OnMultiStationEnd();

    // Switches the unlocked templates on.
    void InstantiateStations();
    // The station whose parcel has the best claim to be shown first.
    [[nodiscard]] std::optional<UnboxingStation> HaveUnboxingStation() const;
    [[nodiscard]] bool ContainsStationType(StationType type) const;
    void SetActiveStation(StationType type);
    [[nodiscard]] Station* GetActiveStation() const { return _activeStation; }

    [[nodiscard]] bool HaveStationWithPanel() const;
    [[nodiscard]] bool HasToolBoxGUIs() const { return !_toolBoxGUIs.empty(); }
    [[nodiscard]] bool CanOpenPanel() const;
    [[nodiscard]] bool CanMove() const;
    [[nodiscard]] std::vector<MultiStationToolBoxGUI*> GetToolBoxGUIs() const;
    [[nodiscard]] bool IsInterestedInTouch(const STTouch* touch) const;
    [[nodiscard]] MultiStationToolBoxGUI* GetToolBoxGUIOnTouch(const STTouch* touch) const;
    [[nodiscard]] float GetMultiStationCameraOffset() const;

    MultiStationType multiStationType = MultiStationType::None;
    bool canDragLeft = true;  // towards the lower index
    bool canDragRight = true;
    CharacterOffset characterOffset = CharacterOffset::Middle;
    bool characterFollows = true;
    bool hasShelf = true;
    BoxCollider* multiStationCollider = nullptr;
    std::vector<Station*> stationPrefabs;  // switched off

    int arrayIndex = -1;
    std::vector<Station*> stations;

private:
    StationCategoryPanel* _categoryPanel = nullptr;
    GenericMenuSystemUI* _genericMenuSystem = nullptr;
    Node* _mainCameraTransform = nullptr;
    std::vector<MultiStationToolBoxGUI*> _toolBoxGUIs;
    Station* _activeStation = nullptr;
};
