/*
 * Runs one table of tool icons from setup through entry, update and exit, along with the parcel
 * that may stand in for the tools at first. Setup and SetupStation both call the Ensure functions,
 * so whichever comes first builds the icon list and the parcel. While the parcel waits, it is the
 * one icon that appears and answers a touch ray; OnUnboxed then hands control back to the tools.
 * Marks in the tutorial system, keyed by node names, record what has been unlocked, unboxed,
 * visited and opened.
 */
#include "salon/stations/Station.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/animation/CharacterAnimationController.h"
#include "core/device/ConditionalLock.h"
#include "core/game/Game.h"
#include "core/game/TutorialSystem.h"
#include "core/gui/SalonGUIManager.h"
#include "core/sound/AudioManager.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/shelf/MultiStationToolBoxGUI.h"
#include "salon/stations/MultiStation.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/StationDragging.h"
#include "salon/tools/ToolManager.h"
#include "salon/unboxing/UnboxToolGUI.h"
#include "services/analytics/Tracking.h"

namespace {

constexpr float kFirstAppearDelay = 0.4f;
constexpr float kFirstDisappearDelay = 0.05f;
constexpr float kParcelAppearDelay = 0.8f;
constexpr float kAtOnce = -1.0f;
constexpr float kIdleLoopDelay = 0.5f;
constexpr float kIdleLoopTimeout = 0.5f;

constexpr std::string_view kFirstTimeMark = "firstTimeUnlock";
constexpr std::string_view kUnboxedMark = "unboxingTutorialDone";
constexpr std::string_view kVisitedMark = "visited";

ITutorialSystem* Marks() {
    return Game::Instance()->tutorialSystem();
}

// Without a tutorial system nothing counts as marked. Callers that need another answer test for
// that themselves, as HasUnboxingTutorial does.
bool IsMarked(const std::string& mark) {
    return Marks() && Marks()->IsMarked(mark);
}

void SetMark(const std::string& mark) {
    if (Marks() && !Marks()->IsMarked(mark)) Marks()->SetMark(mark);
}

}  // namespace

void Station::Setup() {
    const Game& game = *Game::Instance();
    stationStarted = false;
    _stationManager = game.stationManager.get();
    _stationDragging = _stationManager->stationDragging.get();
    _genericMenuSystem = game.guiManager->genericMenuSystem;
    _character = game.characterManager->characterInstance;
    characterReaction.Setup(_character);

    EnsureToolGUIs();
    // Has to follow EnsureToolGUIs: the parcel is handed the finished tool list, and a parcel
    // added to an empty list would make EnsureToolGUIs return without looking for the tools.
    EnsureUnboxing();
    if (!selectedToolGUI && !toolGUIs.empty()) selectedToolGUI = toolGUIs.front();
    // Once an unlocked station is marked, FirstTimeAfterUnlock is false and HaveUnboxingPriority
    // with it, so the parcel's claim has to be asked for before this runs.
    MarkFirstTimeAfterUnlock();
}

void Station::SetupStation(MultiStation* owner) {
    multiStation = owner;
    EnsureToolGUIs();
    EnsureUnboxing();
    const Station* current = Game::Instance()->stationManager->station();
    // There may be no current station yet, in which case the icons are put away at once.
    if (current && current->type == type) {
        OnSelectMultiStationToolBox(-kInfinity, true);
    } else {
        OnDeselectMultiStationToolBox(kAtOnce);
    }
}

void Station::Tick() {
    characterReaction.Tick();
}

void Station::EnsureToolGUIs() {
    if (!toolGUIs.empty()) return;
    toolGUIs = GetNode().AllInChildren<ToolGUI>(true);
    // A larger x lies further left, so descending order runs from left to right: icons at 1, 3 and
    // 2 end up as 3, 2, 1.
    std::ranges::stable_sort(toolGUIs, std::greater(),
                             [](const ToolGUI* icon) { return icon->GetNode().Position().x; });
}

std::vector<ToolGUI*> Station::GetToolGUIsWithToolTypeInArray(std::span<const ToolType> types) {
    EnsureToolGUIs();
    // Filters a copy, so the station keeps its full list and the result keeps the left-to-right
    // order.
    std::vector<ToolGUI*> icons = toolGUIs;
    std::erase_if(icons, [types](const ToolGUI* icon) { return std::ranges::count(types, icon->tool) == 0; });
    return icons;
}

bool Station::IsUnlocked() {
    // The locks are collected on the first call and kept, so one added to the node later is not
    // seen. Their state is still asked afresh each time, and a station without locks counts as
    // unlocked.
    if (!_locks) {
        _locks.emplace();
        for (const auto& component : GetNode().Components()) {
            if (auto* lock = dynamic_cast<ConditionalLock*>(component.get())) _locks->push_back(lock);
        }
    }
    return std::ranges::all_of(*_locks, &ConditionalLock::IsUnlocked);
}

void Station::OnStationStart() {
    // Both old values are kept for the tracking test at the end, since the fields are overwritten
    // here.
    const bool wasStarted = std::exchange(stationStarted, true);
    const float previousEntry = std::exchange(_timeEnteredStation, Time::Now());

    if (toolSelectionOnStationEntry) {
        // A waiting parcel must not have a tool in hand beside it, so the selection is cleared and
        // the tool manager is set to none.
        if (selectedToolGUI && !_isGoingToUnbox) {
            selectedToolGUI->Press(nullptr);
        } else {
            selectedToolGUI = nullptr;
            Game::Instance()->toolManager->SelectTool(ToolType::None, false);
        }
    }
    for (ToolGUI* icon : toolGUIs) {
        if (!_stationVisited) icon->OnStationStartFirstTime();
        icon->OnStationStart();
    }
    // Set after the loop, so that every icon gets its first-time call before the station counts as
    // visited.
    if (!std::exchange(_stationVisited, true)) AudioManager::PlayEffect(stationIntroSound);
    _genericMenuSystem->OnStationStart();

    // A repeated start, or an end and a new start at the same clock reading, has run the steps
    // above again but is not logged as another entry.
    if (wasStarted || previousEntry == _timeEnteredStation) return;
    const std::string name = Tracking::Salon::GetStationTracking(this);
    Tracking::General::SetAppLocationContext(name);
    Tracking::LogEvent(Tracking::Salon::StationEntry, Tracking::Pairs{Tracking::Salon::StationName, name});
}

void Station::OnStationUpdate() {
    // Goes by index and reads the size each round, because the list can shrink: OnUnboxed erases
    // the parcel from it, which would invalidate an iterator.
    for (size_t i = 0; i < toolGUIs.size(); ++i) {
        toolGUIs[i]->OnStationUpdate();
    }
    // The idle loop waits until the character has been here for half a second: after entry at 10.0
    // it is driven from just past 10.5.
    if (Time::Now() - _timeEnteredStation > kIdleLoopDelay) {
        _character->characterAnimationController->loop.ActiveLoopUpdate(type, kIdleLoopTimeout);
    }
}

void Station::OnStationEnd() {
    // A second end without a start in between does nothing, so the icons, the reaction and the
    // exit event are not triggered twice.
    if (!std::exchange(stationStarted, false)) return;

    for (ToolGUI* icon : toolGUIs) {
        icon->OnStationEnd();
    }
    _genericMenuSystem->OnStationEnd();
    if (!_isGoingToUnbox) characterReaction.TryToTriggerReaction();

    using namespace Tracking::Salon;
    // Fractions are dropped: a stay of 12.9 seconds is logged as 12.
    const int seconds = TruncateToInt(Time::Now() - _timeEnteredStation);
    Tracking::LogEvent(StationExit,
                       Tracking::Pairs{StationName, GetStationTracking(this), Duration, std::to_string(seconds)});
}

void Station::OnSelectMultiStationToolBox(float totalAppearDelay, bool selectToolBox) {
    EnsureToolGUIs();
    const ToolGUI* parcel = WaitingParcel();
    for (size_t i = 0; i < toolGUIs.size(); ++i) {
        ToolGUI& icon = *toolGUIs[i];
        if (&icon == parcel) {
            // The parcel does not use the length of the total: any positive value gives it the
            // fixed 0.8 seconds, and zero or less shows it at once.
            icon.OnSelectMultiStationToolBox(totalAppearDelay > 0.0f ? kParcelAppearDelay : -kInfinity);
        } else if (parcel) {
            icon.OnDeselectMultiStationToolBox(kAtOnce);
        } else if (totalAppearDelay < 0.0f || std::isinf(totalAppearDelay)) {
            icon.OnSelectMultiStationToolBox(-kInfinity);
        } else {
            // Spreads the starts from left to right. Four icons over 0.8 seconds get 0, 0.2, 0.4
            // and 0.6, and so appear at 0.4, 0.6, 0.8 and 1.0 before any extra delay of their own.
            const float stagger = float(i) / float(toolGUIs.size()) * totalAppearDelay;
            icon.OnSelectMultiStationToolBox(kFirstAppearDelay + icon.extraAppearDelay + stagger);
        }
    }
    if (selectToolBox && multiToolBoxGUI) multiToolBoxGUI->Select();
}

void Station::OnDeselectMultiStationToolBox(float totalDisappearDelay) {
    EnsureToolGUIs();
    for (size_t i = 0; i < toolGUIs.size(); ++i) {
        ToolGUI& icon = *toolGUIs[i];
        // With minus infinity this can be NaN, but the value is then unused because a negative
        // total selects kAtOnce. A total of zero is not at once: each icon still waits 0.05
        // seconds plus its extra delay.
        const float stagger = float(i) / float(toolGUIs.size()) * totalDisappearDelay;
        icon.OnDeselectMultiStationToolBox(
            totalDisappearDelay >= 0.0f ? icon.extraDisappearDelay + kFirstDisappearDelay + stagger : kAtOnce);
    }
    if (multiToolBoxGUI) multiToolBoxGUI->Deselect();
}

bool Station::IsTouchingStationCollider(const STTouch* touch) const {
    return collider && collider->Raycast(touch->ToRay(), ToolGUI::kTouchRayLength);
}

ToolGUI* Station::IconOnRay(const Ray& ray) {
    const auto hit = Collider::RaycastScene(ray, ToolGUI::kTouchRayLength, LayerBit(ToolGUI::layer));
    if (!hit) return nullptr;
    // While a parcel waits, a ray that meets a tool counts as a miss.
    if (ToolGUI* parcel = WaitingParcel()) return parcel->HasCollider(hit->collider) ? parcel : nullptr;

    EnsureToolGUIs();
    const auto found = std::ranges::find_if(toolGUIs, [&](ToolGUI* icon) { return icon->HasCollider(hit->collider); });
    return found == toolGUIs.end() ? nullptr : *found;
}

bool Station::SelectToolFromTouchRay(const Ray& ray, STTouch* touch, bool& decreaseSensitivityToStartDrag) {
    ToolGUI* icon = IconOnRay(ray);
    // Written on a miss too, so the caller gets false and not a leftover value.
    decreaseSensitivityToStartDrag = icon && icon->decreaseSensitivityToStartDrag;
    if (icon) SelectToolGUI(icon, touch);
    return icon != nullptr;
}

void Station::ReleaseToolFromTouchRay(const Ray& ray, STTouch* touch) {
    if (ToolGUI* icon = IconOnRay(ray)) ReleaseToolGUI(icon, touch);
}

void Station::SelectToolGUI(ToolGUI* icon, STTouch* touch) {
    // An icon that is not to be remembered clears the selection, so ReleaseToolGUI will not
    // release it and the next entry will not press it.
    selectedToolGUI = icon->canBeRememberedAsSelectedToolGUI ? icon : nullptr;
    icon->Press(touch);
}

void Station::ReleaseToolGUI(ToolGUI* icon, STTouch* touch) {
    // The release has to land on the icon that was selected; a finger that slid to another icon,
    // or that is dragging the strip, releases nothing.
    if (!_stationDragging->IsDragging() && icon == selectedToolGUI) icon->Release(touch);
}

void Station::EnsureUnboxing() {
    // The decision is made once. A mark set later does not remove a parcel that is already
    // waiting.
    if (std::exchange(_ensureUnboxing, true)) return;
    _isGoingToUnbox = unboxToolGUIPrefab && HasUnboxingTutorial();
    isUsingMagnifier = useMagnifier && !_isGoingToUnbox;
    if (!_isGoingToUnbox) return;

    _unboxToolGUIInstance = &unboxToolGUIPrefab.Instantiate(&GetNode());
    _unboxToolGUIInstance->GetNode().name = GetStationName() + " UnboxToolGUI";
    // The assigned tool is set aside so that it is not in hand while the parcel waits; OnUnboxed
    // selects it again.
    _selectUnboxingTool = std::exchange(selectedToolGUI, nullptr);
    // Called before the parcel joins the list, so the tools it receives do not include itself.
    _unboxToolGUIInstance->SetupUnboxing(toolGUIs, unboxingPositionIndex, {this, &Station::OnUnboxed});
    toolGUIs.push_back(_unboxToolGUIInstance);
}

void Station::OnUnboxed() {
    // From here WaitingParcel returns null, so touch rays and the shelf calls reach the tools
    // again.
    _isGoingToUnbox = false;
    isUsingMagnifier = useMagnifier;
    // Keeps the station's later loops from calling the opened parcel.
    std::erase(toolGUIs, _unboxToolGUIInstance.Get());
    MarkUnlockTutorial();
    if (multiToolBoxGUI) multiToolBoxGUI->OnUnboxing();

    selectedToolGUI = nullptr;  // not the parcel, which is gone
    if (_selectUnboxingTool) SelectToolGUI(_selectUnboxingTool.Get(), nullptr);
}

void Station::AppearUnboxingBox(float startAppearDelay) {
    if (_unboxToolGUIInstance) _unboxToolGUIInstance->Appear(startAppearDelay);
    if (multiToolBoxGUI) multiToolBoxGUI->Select();
}

UnboxToolGUI* Station::WaitingParcel() const {
    return _isGoingToUnbox ? _unboxToolGUIInstance.Get() : nullptr;
}

bool Station::IsUnboxing() const {
    return _unboxToolGUIInstance && _unboxToolGUIInstance->isUnboxing();
}

bool Station::HasUnboxingTutorial() {
    // With no marks to consult, the parcel is due whatever the locks say.
    if (!Marks()) return true;
    return Game::Tutorialize && IsUnlocked() && !IsMarked(StationMark(kUnboxedMark)) &&
           std::ranges::none_of(unboxingExtraTutorialChecks, IsMarked);
}

bool Station::HaveUnboxingPriority() {
    return unboxToolGUIPrefab && FirstTimeAfterUnlock() && HasUnboxingTutorial();
}

void Station::MarkUnlockTutorial() {
    SetMark(StationMark(kUnboxedMark));
}

bool Station::FirstTimeAfterUnlock() {
    return Marks() && IsUnlocked() && !IsMarked(StationMark(kFirstTimeMark));
}

void Station::MarkFirstTimeAfterUnlock() {
    // A locked station stays unmarked, so its first time is still to come when it is unlocked.
    if (IsUnlocked()) SetMark(StationMark(kFirstTimeMark));
}

bool Station::IsVisited() const {
    return IsMarked(StationMark(kVisitedMark));
}

void Station::MarkVisited() {
    SetMark(StationMark(kVisitedMark));
}

// Where there is no shelf, there is none left to discover.
bool Station::HasOpenedShelfTutorial() const {
    return (multiStation && !multiStation->hasShelf) || IsMarked(OpenedShelfMark());
}

void Station::MarkOpenedShelfTutorial() {
    SetMark(OpenedShelfMark());
}

std::string Station::StationMark(std::string_view what) const {
    // For a node named Beard this gives Station_Beard_visited. Renaming the node cuts the station
    // off from the marks it has set.
    return fmt::format("Station_{}_{}", GetStationName(), what);
}

std::string Station::OpenedShelfMark() const {
    // Keyed by the place and not the station, so opening the shelf at one station counts for its
    // neighbours too.
    return fmt::format("MultiStation_{}_openedShelf", GetMultiStationName());
}

std::string Station::GetStationName() const {
    return GetNode().name;
}

std::string Station::GetMultiStationName() const {
    if (multiStation) return multiStation->GetNode().name;
    // Used until SetupStation has assigned an owner; the result is empty if no place holds this
    // type.
    return Game::Instance()->stationManager->GetMultiStationNameFromStationType(type);
}
