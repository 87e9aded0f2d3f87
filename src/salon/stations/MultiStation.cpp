/*
 * Groups the stations that share one place on the strip and passes the place's start, update and
 * end on to their tool boxes and the shelf. InstantiateStations fills the list of unlocked
 * stations, Setup then wires them to this place and caches their boxes, and SetActiveStation
 * records which one is shown. IsUnlocked and the parcel question read the templates instead, so
 * they can be answered before any station is switched on.
 */
#include "salon/stations/MultiStation.h"

#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "engine/gfx/Camera.h"
#include "render/scene/CameraManager.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/shelf/MultiStationToolBoxGUI.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"

void MultiStation::Setup() {
    const Game& game = *Game::Instance();
    // A place that is not in the manager's list, such as a locked one that Init erased, is left
    // without shelf, camera and boxes.
    if (!game.stationManager->ContainsMultistation(this)) return;

    _categoryPanel = game.guiManager->stationCategoryPanel;
    _genericMenuSystem = game.guiManager->genericMenuSystem;
    _mainCameraTransform = &game.cameraManager->mainCamera->GetNode();
    for (Station* station : stations) {
        station->SetupStation(this);
    }
    // Cached once, so start, update, end and touch tests walk the boxes of the stations that were
    // unlocked at this moment.
    _toolBoxGUIs = GetToolBoxGUIs();
}

bool MultiStation::IsUnlocked() const {
    return std::ranges::any_of(stationPrefabs, &Station::IsUnlocked);
}

void MultiStation::InstantiateStations() {
    // A second call would add the same stations again.
    if (!stations.empty()) return;
    for (Station* station : stationPrefabs) {
        if (!station->IsUnlocked()) continue;
        station->GetNode().SetActive(true);
        stations.push_back(station);
    }
}

std::optional<MultiStation::UnboxingStation> MultiStation::HaveUnboxingStation() const {
    std::optional<UnboxingStation> best;
    for (Station* station : stationPrefabs) {
        // The floor of -1 shuts out stations that keep the default priority. The comparison is
        // strict, so the earlier template wins a tie: of 2, 5 and 5, the second is chosen.
        if (station->unboxPriority > (best ? best->priority : -1) && station->HaveUnboxingPriority()) {
            best = {station->type, station->unboxPriority};
        }
    }
    return best;
}

bool MultiStation::ContainsStationType(StationType type) const {
    return std::ranges::any_of(stations,
                               [type](Station* station) { return station->type == type && station->IsUnlocked(); });
}

void MultiStation::SetActiveStation(StationType type) {
    for (Station* station : stations) {
        // A type that is not held here leaves the former active station in place.
        if (station->type == type) _activeStation = station;
    }
}

// The first place starts before it has been set up, with neither boxes nor a shelf to tell.
void MultiStation::OnMultiStationStart() {
    std::ranges::for_each(_toolBoxGUIs, &MultiStationToolBoxGUI::OnMultiStationStart);
    if (_categoryPanel) _categoryPanel->OnMultiStationSelect();
}

void MultiStation::OnMultiStationUpdate() {
    std::ranges::for_each(_toolBoxGUIs, &MultiStationToolBoxGUI::OnMultiStationUpdate);
}

void MultiStation::OnMultiStationEnd() {
    std::ranges::for_each(_toolBoxGUIs, &MultiStationToolBoxGUI::OnMultiStationEnd);
    if (_categoryPanel) _categoryPanel->OnMultiStationDeselect();
    if (_genericMenuSystem) _genericMenuSystem->OnStationEnd();
}

bool MultiStation::HaveStationWithPanel() const {
    return std::ranges::any_of(stationPrefabs,
                               [](Station* station) { return station->canBeSelectedInPanel && station->IsUnlocked(); });
}

bool MultiStation::CanOpenPanel() const {
    return HasToolBoxGUIs() && HaveStationWithPanel() && CanMove();
}

bool MultiStation::CanMove() const {
    return !_activeStation || !_activeStation->IsUnboxing();
}

std::vector<MultiStationToolBoxGUI*> MultiStation::GetToolBoxGUIs() const {
    std::vector<MultiStationToolBoxGUI*> boxes;
    for (Station* station : stations) {
        if (station->multiToolBoxGUI && station->canBeSelectedInPanel && station->IsUnlocked()) {
            boxes.push_back(station->multiToolBoxGUI);
        }
    }
    return boxes;
}

bool MultiStation::IsInterestedInTouch(const STTouch* touch) const {
    // The boxes are cached after the shelf pointer is set, so testing them first keeps a place
    // that was never set up from dereferencing it.
    return HasToolBoxGUIs() && _categoryPanel->IsOpen() && GetToolBoxGUIOnTouch(touch);
}

MultiStationToolBoxGUI* MultiStation::GetToolBoxGUIOnTouch(const STTouch* touch) const {
    const auto found = std::ranges::find_if(_toolBoxGUIs, [touch](auto* box) { return box->IsTouchOnCollider(touch); });
    return found == _toolBoxGUIs.end() ? nullptr : *found;
}

float MultiStation::GetMultiStationCameraOffset() const {
    // Signed distance along x: a place at 12 with the camera at 10 gives 2. The camera node is
    // known only after Setup.
    return GetNode().Position().x - _mainCameraTransform->Position().x;
}
