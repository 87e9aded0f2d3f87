/*
 * Keeps the places of the strip in order, tracks the current place and station, and passes salon
 * events and touches on to them. Init has to come first, because it drops locked places, collects
 * the stations and chooses the start, and the other functions rely on a current place and station.
 * SelectStation may change the place before it swaps stations, and a change of place may in turn
 * call SelectStation. Incoming touches go to the router, while the strip's movement is left to
 * StationDragging.
 */
#include "salon/stations/StationManager.h"

#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "engine/base/Time.h"
#include "salon/shelf/MultiStationToolBoxGUI.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/MultiStation.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationTouchRouter.h"
#include "salon/strip/StationDragging.h"
#include "salon/tools/ToolManager.h"

namespace {

StationCategoryPanel& Shelf() {
    return *Game::Instance()->guiManager->stationCategoryPanel;
}

// Returns the first match in list order, or null, so callers have to test the result unless a
// match is certain.
template <class T, class Test>
T* FirstWhere(const std::vector<T*>& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : *found;
}

}  // namespace

StationManager::StationManager() : stationDragging(std::make_unique<StationDragging>()) {}

StationManager::~StationManager() = default;

void StationManager::Init() {
    // Has to come before the indices are given out, so that they run without gaps over the
    // unlocked places.
    std::erase_if(multiStations, [](const MultiStation* place) { return !place->IsUnlocked(); });
    // Descending x puts the leftmost place first: places at 0, 20 and 10 become 20, 10, 0 with
    // indices 0, 1, 2.
    std::ranges::stable_sort(multiStations, std::greater(),
                             [](const MultiStation* place) { return place->GetNode().LocalPosition().x; });
    master->InitPublicSubComponent(stationDragging);

    int index = 0;
    for (MultiStation* place : multiStations) {
        place->arrayIndex = index++;
        // Fills the place's own list, which is copied just below and which HolderOf searches.
        place->InstantiateStations();
        stations.insert(stations.end(), place->stations.begin(), place->stations.end());
    }
    Shelf().EnsureToolBoxGUIs();
    _router = std::make_unique<StationTouchRouter>(*Game::Instance());

    // A start station that is locked or unknown gives way to the default. Some place has to hold
    // the default then, because the holder is used directly below.
    if (!HolderOf(startStation)) startStation = DEFAULT_STATION;
    // Both start out the same, so there is a previous place before the first change.
    _activeMultiStation = _previousMultiStation = HolderOf(startStation);
    _station = StationTypeToStation(startStation);
    _activeMultiStation->SetActiveStation(startStation);
    _activeMultiStation->OnMultiStationStart();
    stationDragging->SetDraggingLimitations(multiStations);
    stationDragging->SetDraggingTargetAndPositionFromStation(_activeMultiStation);
}

void StationManager::Setup() {
    SimplyTouch::Instance()->AddTouchDelegate({this, &StationManager::OnTouch}, STTouchPriority::station);
}

void StationManager::Tick() {
    // The shelf may have been opened before the place lost the right to it, for instance when a
    // parcel starts to burst and CanMove turns false.
    if (Shelf().IsOpen() && !_activeMultiStation->CanOpenPanel()) Shelf().Close();
}

MultiStation* StationManager::HolderOf(StationType type) const {
    return FirstWhere(multiStations, [type](const MultiStation* place) { return place->ContainsStationType(type); });
}

Station* StationManager::StationTypeToStation(StationType type) const {
    // Searches the stations of all unlocked places, not just the current one.
    return FirstWhere(stations, [type](Station* station) { return station->type == type && station->IsUnlocked(); });
}

MultiStation* StationManager::MultiStationTypeToStation(MultiStationType type) const {
    return FirstWhere(multiStations, [type](const MultiStation* place) { return place->multiStationType == type; });
}

MultiStationType StationManager::GetMultiStationTypeFromStationType(StationType type) const {
    const MultiStation* place = HolderOf(type);
    return place ? place->multiStationType : MultiStationType::None;
}

std::string StationManager::GetMultiStationNameFromStationType(StationType type) const {
    const MultiStation* place = HolderOf(type);
    return place ? place->GetNode().name : std::string();
}

bool StationManager::ContainsMultistation(const MultiStation* multiStation) const {
    return std::ranges::count(multiStations, multiStation) > 0;
}

MultiStation* StationManager::GetNextMultiStationWithIndex(int deltaIndex) const {
    // Clamped at both ends: with four places and the last one active, a step of 1 gives index 3
    // again, so the current place is returned.
    return multiStations[size_t(Clamp(_activeMultiStation->arrayIndex + deltaIndex, 0, int(multiStations.size()) - 1))];
}

std::optional<StationType> StationManager::HaveUnboxingStation() const {
    std::optional<MultiStation::UnboxingStation> best;
    for (const MultiStation* place : multiStations) {
        const auto candidate = place->HaveUnboxingStation();
        // Being strict, this lets the place further left keep a tie.
        if (candidate && (!best || candidate->priority > best->priority)) best = candidate;
    }
    return best ? std::optional(best->type) : std::nullopt;
}

bool StationManager::CanSelectStation() const {
    // False until the appear time has passed since the last change of station, so the icons can
    // finish coming in.
    return Time::Now() - _timeStationSelect > _toolAppearTimeTotal;
}

void StationManager::SelectMultiStation(MultiStationType type, bool selectStation) {
    SelectMultiStation(type, false, {}, selectStation);
}

void StationManager::SelectMultiStation(MultiStationType type, bool teleport, const Vec3& teleportOffset,
                                        bool selectStation) {
    MultiStation* next = MultiStationTypeToStation(type);
    if (!next) return;
    // Choosing the current place again does not end and restart it, but the strip is still sent to
    // it below.
    if (next != _activeMultiStation) ChangeMultiStation(*next, selectStation);
    stationDragging->SetDraggingTargetFromStation(next, teleport, teleportOffset);
}

void StationManager::ChangeMultiStation(MultiStation& next, bool selectStation) {
    // The old place ends while it is still the active one, and the new one starts once it has
    // taken over.
    _activeMultiStation->OnMultiStationEnd();
    _previousMultiStation = std::exchange(_activeMultiStation, &next);
    next.OnMultiStationStart();
    // Leaves the current station as it was, though it belongs to the old place; the caller is then
    // expected to pick one, as SelectUnlockStation does.
    if (!selectStation) return;

    // A place that has had no active station yet opens with its first unlocked one.
    if (!next.GetActiveStation()) next.SetActiveStation(next.stations.front()->type);
    // The first false keeps SelectStation from looking for the place again, which has just been
    // changed.
    SelectStation(next.GetActiveStation()->type, false, false, true);
}

void StationManager::SelectMultiStationFromStationType(StationType type, bool selectStation) {
    if (const MultiStation* place = HolderOf(type)) SelectMultiStation(place->multiStationType, selectStation);
}

void StationManager::SelectMultiStationWithDeltaIndex(int deltaIndex) {
    SelectMultiStation(GetNextMultiStationWithIndex(deltaIndex)->multiStationType, true);
}

void StationManager::SelectStation(StationType type, bool selectMultiStationFromType, bool animateToolGUIs,
                                   bool selectToolBox) {
    // If this changes the place, the station last active there is started first, and the requested
    // one replaces it below when the two differ.
    if (selectMultiStationFromType) SelectMultiStationFromStationType(type, true);
    // Ignores a type that is locked or that belongs to another place.
    if (!_activeMultiStation->ContainsStationType(type)) return;
    // The current station is not restarted when it is asked for again.
    if (_station->type != type) ChangeStation(*StationTypeToStation(type), animateToolGUIs, selectToolBox);
    _activeMultiStation->SetActiveStation(type);
}

void StationManager::ChangeStation(Station& next, bool animateToolGUIs, bool selectToolBox) {
    _station->OnDeselectMultiStationToolBox(animateToolGUIs ? _toolDisappearTimeTotal : -kInfinity);
    // SelectStationFromMultiToolBox has already ended the station by now; without the test an
    // override of OnStationEnd would run twice.
    if (_station->stationStarted) _station->OnStationEnd();
    _previousStation = std::exchange(_station, &next);
    next.OnStationStart();
    next.OnSelectMultiStationToolBox(animateToolGUIs ? _toolAppearTimeTotal : -kInfinity, selectToolBox);
    // Starts the wait that CanSelectStation checks.
    _timeStationSelect = Time::Now();
}

void StationManager::SelectStationFromMultiToolBox(StationType type) {
    _station->OnStationEnd();
    _station->OnDeselectMultiStationToolBox(0.0f);
    SelectStation(type, false, false, true);
}

void StationManager::SelectUnlockStation(StationType type) {
    // False here, so that the station last active at that place is not started in passing before
    // the unlocked one.
    SelectMultiStationFromStationType(type, false);
    SelectStation(type, false, false, true);
    if (_station->multiToolBoxGUI) _station->multiToolBoxGUI->DisableTutorialIcon();
}

void StationManager::EnterSalon() {
    _enteredSalon = true;
    OnStationStart();
}

void StationManager::ExitSalon() {
    _exitSalon = true;
    Game::Instance()->toolManager->SelectTool(ToolType::None, false);
    OnStationEnd();
}

void StationManager::OnStationStart() {
    if (TakesTouches()) _station->OnStationStart();
}

void StationManager::OnStationUpdate() {
    if (TakesTouches()) _station->OnStationUpdate();
}

void StationManager::OnStationEnd() {
    // Not held back by TakesTouches, unlike start and update, so a started station can still end
    // when touches are refused. The base station ignores an end without a start.
    _station->OnStationEnd();
}

void StationManager::OnTouch(TouchList& touches) {
    if (TakesTouches()) _router->OnTouch(touches);
}

void StationManager::OnTouchStart(STTouch* touch, bool decreaseSensitivityToStartDrag) {
    stationDragging->OnTouchStart(touch, decreaseSensitivityToStartDrag);
}

void StationManager::OnTouchUpdate(STTouch* touch) {
    stationDragging->OnTouchUpdate(touch);
}

void StationManager::OnTouchEnd(STTouch* touch) {
    stationDragging->OnTouchEnd(touch);
}

void StationManager::StartWaitToPassTouchToTool() {
    _router->SetWaitingToPassTouch(true);
}

void StationManager::UpdateWaitToPassTouchToTool(STTouch* touch) {
    _router->UpdateWaitToPassTouchToTool(touch);
}

void StationManager::StopWaitToPassTouchToTool() {
    _router->DropTouch();
}

void StationManager::StationDraggingTookedTouch() {
    // Once the strip has taken the touch, it must no longer wait to be passed to a tool.
    _router->SetWaitingToPassTouch(false);
}

void StationManager::DisableStationDragging() {
    stationDragging->slideCanStartDragging = false;
}

void StationManager::DisableCategoryPanelDragging() {
    Shelf().touchCanStartDragging = false;
}
