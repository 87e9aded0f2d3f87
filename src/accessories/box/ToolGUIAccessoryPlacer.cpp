/*
 * Runs a box through a cycle: load an item, raise it, give it to a finger, and load again once the
 * drag is over. LateTick drives this each frame and reads the state that touch and menu calls
 * leave behind. _accessory is the item in the box, while _draggedAccessory and _accessoryDragging
 * describe the one that has left it. Loading is asynchronous, so results are checked against newer
 * choices, and against the finger when it waits for the item, before they are used. Setup must
 * come first, since it finds the managers and fills the list of entries.
 */
#include "accessories/box/ToolGUIAccessoryPlacer.h"

#include "accessories/Accessory.h"
#include "accessories/AccessoryDragging.h"
#include "accessories/AccessoryManager.h"
#include "accessories/box/ToolAccessoryPlacer.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "render/particles/ParticleEffectsManager.h"
#include "salon/itemmenu/GenericMenuSystemObjectWrapper.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/StationManager.h"
#include "salon/tools/ToolManager.h"
#include "services/analytics/Tracking.h"

namespace {

constexpr float kSlideToTake = 0.02f;  // of the screen
constexpr float kSinkPace = 1.2f;
constexpr float kSinkPaceSpread = 0.2f;
constexpr float kMaxTilt = 10.0f;
constexpr int kMaxExtraStartTilt = 5;

constexpr int kFullPuff = 3;
constexpr float kFullPuffInterval = 0.5f;

constexpr Vec3 kSquash{1.05f, 0.9f, 1.05f};
constexpr float kSquashRate = 16.0f;

const Name kOpenClip = "open";
const Name kCloseClip = "close";

SalonGUIManager& Gui() {
    return *Game::Instance()->guiManager;
}

}  // namespace

void ToolGUIAccessoryPlacer::Setup() {
    const Game& game = *Game::Instance();
    // A collection replaces whatever the list held. This has to precede the menu content below,
    // which is built from the list.
    if (accessoriesCollection) accessoriesList = accessoriesCollection->Entries();
    _toolAccessory = dynamic_cast<ToolAccessoryPlacer*>(game.toolManager->ToolTypeToTool(ToolType::AccessoriesPlacer));
    _accessoryManager = game.accessoryManager;
    ToolGUI::Setup();

    if (boxAnimation) {
        OpenBox();
    } else {
        _boxOpened = _animatingBoxOpening = true;
    }
    collider->SetEnabled(false);

    _uniqueRandom = Random::Range(0.0f, kSinkPaceSpread);
    _originalStartRotation = appearStartTransform->LocalRotation();
    _originalEndRotation = appearEndTransform->LocalRotation();
    if (shadowTransform) _shadow.emplace(*shadowTransform);
    if (boxAnimationTransform) _initAnimationTransformScale = boxAnimationTransform->LocalScale();
    if (!accessoriesParentTransform) accessoriesParentTransform = &GetNode();
    if (hasMenuSystem) SetMenuSystemContent(GenerateMenuSystemContentFromUnlockedAccessories(false));
}

void ToolGUIAccessoryPlacer::LateTick() {
    // A finger that lifts beside the icon never releases it.
    if (!_touch || _touch->State == STTouchState::Release) _pressingBox = false;

    // An item in the box can be slid out. With the box empty and a drag running, the thing to
    // watch for is the end of that drag.
    if (!_accessoryDragging || _accessory) {
        TakeItemIfSlid();
    } else {
        RefillIfDragEnded();
    }
    // Catches the first fill, and any load that failed. The loading count keeps it from asking
    // again in each frame while an item is on its way.
    if (!_accessory && !_draggedAccessory && _loadingAccessories == 0) SpawnNextItem(true);

    if (!_boxOpened && _openDelayTime > 0.0f) {
        // Zero means that no opening is pending, so the countdown runs only from a positive value
        // and opens the box once.
        _openDelayTime -= Time::Delta();
        if (_openDelayTime <= 0.0f) OpenBox();
    }
    StepRising();
    if (_accessory) PoseItem();
    if (boxAnimationTransform) PulseBox();

    const Accessory* shadowed = _accessory ? _accessory : _draggedAccessory;
    if (_shadow && shadowed) _shadow->Update(*shadowed);
}

// The lid

bool ToolGUIAccessoryPlacer::HasBoxClip(Name clip) const {
    return boxAnimation && boxAnimation->Find(clip);
}

void ToolGUIAccessoryPlacer::OpenBox() {
    if (!_isEnabeled || _boxOpened) return;
    if (HasBoxClip(kOpenClip)) boxAnimation->Play(kOpenClip);
    _timeOpened = Time::Now();
    // Presses do not take the item while _animatingBoxOpening is set. StepRising clears it once
    // the item may rise.
    _boxOpened = _animatingBoxOpening = true;
    collider->SetEnabled(true);
}

void ToolGUIAccessoryPlacer::CloseBox() {
    if (!_boxOpened) return;
    if (HasBoxClip(kCloseClip)) boxAnimation->Play(kCloseClip);
    _timeClosed = Time::Now();
    _boxOpened = false;
    // SpawnNextItem tests this collider, so it does not refill a shut box.
    collider->SetEnabled(false);
}

void ToolGUIAccessoryPlacer::OpenAfterDelay() {
    if (Approximately(boxOpenDelay, 0.0f)) return OpenBox();
    _openDelayTime = boxOpenDelay;
}

void ToolGUIAccessoryPlacer::OnStationStart() {
    ToolGUI::OnStationStart();
    if (openOnStationStart && !_boxOpened && !accessoriesList.empty()) OpenAfterDelay();
}

void ToolGUIAccessoryPlacer::OnAppearStart() {
    ToolGUI::OnAppearStart();
    OpenAfterDelay();
}

void ToolGUIAccessoryPlacer::OnDisappearEnd() {
    if (_accessory) _accessory->Hide();
}

void ToolGUIAccessoryPlacer::OnSelectMultiStationToolBox(float appearDelay) {
    ToolGUI::OnSelectMultiStationToolBox(appearDelay);
    if (_accessory) _accessory->Show();
}

void ToolGUIAccessoryPlacer::OnDeselectMultiStationToolBox(float disappearDelay) {
    ToolGUI::OnDeselectMultiStationToolBox(disappearDelay);
    _pressingBox = false;
}

void ToolGUIAccessoryPlacer::SetEnabled(bool enable) {
    ToolGUI::SetEnabled(enable);
    // Cancels a delayed opening that is still counting down in LateTick.
    if (!enable) _openDelayTime = 0.0f;
    if (_accessory) enable ? _accessory->Show() : _accessory->Hide();
}

// Taking the item

void ToolGUIAccessoryPlacer::Press(STTouch* touch) {
    if (touch && !_animatingBoxOpening && !_accessoryManager->IsDraggingAccessory()) {
        // Without a menu the item leaves at the first touch. With one, it stays until the finger
        // has slid far enough for TakeItemIfSlid.
        if (!hasMenuSystem && !_accessoryDragging && _accessory) TakeItem(*touch);
        _accessoryManager->StartTouchingPlacer();
        Gui().stationCategoryPanel->CancelOpenCloseTouch();
    }
    _pressingBox = true;
    ToolGUI::Press(touch);
}

void ToolGUIAccessoryPlacer::Release(STTouch* touch) {
    ToolGUI::Release(touch);
    _pressingBox = false;
    _accessoryManager->EndTouchingPlacer();
}

bool ToolGUIAccessoryPlacer::IsTap(const STTouch* touch) const {
    return touch && touch == _touch && touch->Tapped();
}

void ToolGUIAccessoryPlacer::AnimateUnselectGUI() {
    ToolGUI::AnimateUnselectGUI();
    if (!_accessoryDragging) return;
    _accessoryManager->ReleaseDraggedAccessory();
    _accessoryDragging = nullptr;
    SpawnNextItem(true);
}

void ToolGUIAccessoryPlacer::TakeItemIfSlid() {
    // _touch needs no null test of its own: LateTick clears _pressingBox beforehand when there is
    // no touch.
    if (!_pressingBox || _draggedAccessory || _touch->Tapped()) return;
    // Each axis is measured against its own screen side. On a screen of 1000 by 2000, the finger
    // must move more than 20 sideways or more than 40 up or down.
    if (Length((_touch->Position - _touch->StartPosition) / Screen::Size()) <= kSlideToTake) return;

    if (_accessoryManager->IsDraggingAccessory()) return EndTouchingPlacer();
    if (!_accessory) return;
    TakeItem(*_touch);
    _pressingBox = false;
    _accessoryManager->EndTouchingPlacer();
    Gui().stationCategoryPanel->CancelOpenCloseTouch();
}

void ToolGUIAccessoryPlacer::TakeItem(STTouch& touch) {
    touch.Used = true;
    // The caller must have checked that there is an item. Emptying _accessory here makes LateTick
    // turn to RefillIfDragEnded while the drag runs.
    Accessory& item = *std::exchange(_accessory, nullptr);
    item.insideBox = false;
    StartDrag(item, touch);
}

void ToolGUIAccessoryPlacer::StartDrag(Accessory& item, STTouch& touch) {
    _accessoryDragging = _toolAccessory->StartPlacing(item, touch, *this);
    _draggedAccessory = &item;
    // A locked item is dropped as soon as it is taken.
    if (!_accessoryDragging->draggedAccessory()) EndTouchingPlacer();
}

void ToolGUIAccessoryPlacer::RefillIfDragEnded() {
    const Accessory* dragged = _accessoryDragging->draggedAccessory();
    // A different item in the drag also means that this box's own drag is over, but that is acted
    // on only when nothing is loading.
    if (dragged && (dragged == _draggedAccessory || _loadingAccessories > 0)) return;
    // An item that is gone counts as dropped, just like one that was not placed. This must run
    // before EndTouchingPlacer, which clears the pointer read here.
    SpawnNextItem(!_draggedAccessory || !_draggedAccessory->placed);
    EndTouchingPlacer();
}

void ToolGUIAccessoryPlacer::EndTouchingPlacer() {
    _accessoryDragging = nullptr;
    // With this cleared, LateTick again sees an empty box as one to refill.
    _draggedAccessory = nullptr;
    _pressingBox = false;
    _accessoryManager->EndTouchingPlacer();
}

// The menu

ToolGUI::MenuSections ToolGUIAccessoryPlacer::GenerateMenuSystemContentFromUnlockedAccessories(
    bool /*sortInSections*/) const {
    GenericMenuSystemEntries entries;
    for (const auto& blueprint : accessoriesList) {
        entries.push_back(std::make_shared<GenericMenuSystemObjectReferenceBlueprintWrapper>(blueprint));
        // The id is the blueprint's index in accessoriesList: the third one gets 3 - 1 = 2.
        // ContextId reads it back, so a choice does not depend on where the menu shows the entry.
        entries.back()->contextId = int(entries.size()) - 1;
    }
    return {std::make_shared<GenericMenuSystemSection>(std::move(entries))};
}

std::optional<int> ToolGUIAccessoryPlacer::ContextId(int section, int index) const {
    // A position outside the menu gives no id, and both callers then do nothing.
    if (section < 0 || section >= MenuSystemObjectsCount()) return {};
    const GenericMenuSystemEntries& entries = _menuSystemSections[size_t(section)]->sectionObjects;
    if (index < 0 || index >= std::ssize(entries)) return {};
    return entries[size_t(index)]->contextId;
}

void ToolGUIAccessoryPlacer::CallMenuSystemContentIndex(int section, int index) {
    if (const auto id = ContextId(section, index)) SpawnIndex(*id);
}

void ToolGUIAccessoryPlacer::CallMenuSystemContentIndexByDrag(int section, int index, STTouch* touch) {
    if (const auto id = ContextId(section, index); id && touch) SpawnUnderFinger(*id, touch);
}

void ToolGUIAccessoryPlacer::OnMenuSystemOpen() {
    _gmsOpens = true;
    // Restarts the pulse in PulseBox, with the curve that _gmsOpens selects.
    _gmsPulseTime = 0.0f;
}

void ToolGUIAccessoryPlacer::OnMenuSystemClose() {
    ToolGUI::OnMenuSystemClose();
    _gmsOpens = false;
    _gmsPulseTime = 0.0f;
}

// Filling

Task<Ref<Accessory>> ToolGUIAccessoryPlacer::SpawnAccessory(int index, Node* parent) {
    return AccessoryBlueprintExpander::InstantiateAccessory(accessoriesList.at(size_t(index)), parent);
}

Task<Ref<Accessory>> ToolGUIAccessoryPlacer::Spawn(int index) {
    Ref<Accessory> item;
    // Counted for the whole wait and taken back after a caught failure too. LateTick refills only
    // at zero, so a missed decrement would leave the box empty.
    ++_loadingAccessories;
    try {
        item = co_await SpawnAccessory(index, accessoriesParentTransform);
        // Recorded before PoseItem starts to overwrite the scale. SpawnUnderFinger derives a size
        // from it.
        item->startinScale = item->GetNode().LocalScale();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
    --_loadingAccessories;
    co_return item;
}

void ToolGUIAccessoryPlacer::SpawnNextItem(bool lastItemWasDropped) {
    // The test for an empty list also protects the modulo below from dividing by zero.
    if (!collider->Enabled() || accessoriesList.empty()) return;
    const bool hasMore = _currentIndex >= 0 && accessoriesList[size_t(_currentIndex)]->itemsToSpawnLeft >= 1;
    // After a placed item, this call leaves the box alone if the current entry still has items
    // left. A dropped item skips that condition.
    if (!lastItemWasDropped && hasMore) return;

    if (spawnNext || _currentIndex < 0) {
        // Wraps around: with three entries, -1 leads to 0, and 2 leads to (2 + 1) % 3 = 0. Without
        // spawnNext, the index stays where it is after the first fill.
        _currentIndex = (_currentIndex + 1) % GetNumberOfAvailableAccessories();
        ReferenceBlueprint& entry = *accessoriesList[size_t(_currentIndex)];
        entry.itemsToSpawnLeft = entry.itemsToSpawnWhilePlacing;
    }
    Fill(_currentIndex);
}

Task<bool> ToolGUIAccessoryPlacer::SpawnIndex(int index) {
    // Later refills continue from the chosen entry.
    _currentIndex = index;
    const bool filled = co_await Fill(index);
    // A choice that failed to load or was overtaken is not logged.
    if (filled) {
        Tracking::Salon::LogItemEvent(Tracking::Salon::ItemSelect, _accessory->GetAccessoryName(),
                                      Game::Instance()->stationManager->station());
    }
    co_return filled;
}

Task<bool> ToolGUIAccessoryPlacer::Fill(int index) {
    // The old item goes before the new one has loaded, and the pointer is cleared first so that no
    // frame during the wait poses a freed item.
    if (Accessory* old = std::exchange(_accessory, nullptr)) old->FreeAccessory();
    --accessoriesList.at(size_t(index))->itemsToSpawnLeft;
    // The next item starts from the bottom of its rise.
    _accessoryAnimationTime = 0.0f;

    // Numbers the request so that a late result can be recognised. If choice 1 is still loading
    // when choice 2 is made, _latestFill becomes 2, and item 1 is freed on arrival even if it
    // comes last.
    const int fill = ++_latestFill;
    const Ref<Accessory> item = co_await Spawn(index);
    if (!item) co_return false;
    if (fill != _latestFill) {
        item->FreeAccessory();
        co_return false;
    }
    SetIntoBox(*item);
    co_return true;
}

// The box gets the entry, and the finger a copy of it.
Task<> ToolGUIAccessoryPlacer::SpawnUnderFinger(int index, STTouch* touch) {
    // Remembered before the two loads below, because the check after them compares it with the
    // touch's start time.
    const float pressedAt = touch->StartTime;
    const bool filled = co_await SpawnIndex(index);
    const Ref<Accessory> item = co_await Spawn(index);

    // By now the record may serve another finger.
    const bool stillHeld = touch->State != STTouchState::Release && touch->StartTime == pressedAt;
    // The copy is given up if the finger has gone or another drag has begun. The item that went
    // into the box stays there.
    if (!item || !stillHeld || _accessoryManager->IsDraggingAccessory()) {
        if (item) item->FreeAccessory();
        Gui().genericMenuSystem->AppearAllObjects();
        co_return;
    }
    item->GetNode().SetPosition(touch->ScreenPositionAtZ(GetNode().Position().z));
    // When the box did not take the entry, the copy starts at half its loaded scale, so 1.0
    // becomes 0.5.
    if (!filled) item->GetNode().SetLocalScale(item->startinScale / 2.0f);
    StartDrag(*item, *touch);
}

void ToolGUIAccessoryPlacer::SetIntoBox(Accessory& item) {
    _accessory = &item;
    // Lets PoseItem fit the collider once more, this time to the new item.
    _adjustedCollider = false;
    item.insideBox = true;
    item.GetNode().SetPosition(appearStartTransform->Position());
    // An item may finish loading after the box was disabled. It then stays hidden until SetEnabled
    // shows it.
    if (!_isEnabeled) item.Hide();
    if (item.accessoryType == AccessoryType::Clothing) Puff();
    if (randomizeAppearRotation) TiltAppearance();
}

void ToolGUIAccessoryPlacer::Puff() {
    // Quick changes do not each get a full puff. Items at 10.0, 10.3 and 10.6 seconds give a full,
    // a random and a full one, because a random puff does not move _lastSpawnTime.
    const bool full = Time::Now() - _lastSpawnTime >= kFullPuffInterval;
    if (full) _lastSpawnTime = Time::Now();
    Game::Instance()->particleEffectsManager->Emit(EffectType::PoofSmoke, appearEndTransform->Position(),
                                                   full ? kFullPuff : Random::Range(0, kFullPuff));
    if (_shadow) _shadow->Appear();
}

void ToolGUIAccessoryPlacer::TiltAppearance() {
    const float tilt = Random::Range(-kMaxTilt, kMaxTilt);
    const float extra = float(Random::Range(-kMaxExtraStartTilt, kMaxExtraStartTilt));
    // Both ends share the tilt and only the start gets the extra, so the item turns a little as it
    // rises: a tilt of 6 with an extra of -3 goes from 3 to 6 degrees. Building on the original
    // rotations keeps tilts from adding up over many items.
    appearStartTransform->SetLocalRotation(_originalStartRotation * AngleAxis(tilt + extra, kForward));
    appearEndTransform->SetLocalRotation(_originalEndRotation * AngleAxis(tilt, kForward));
}

// Motion

void ToolGUIAccessoryPlacer::StepRising() {
    const bool menuHidesItem = hideAccessoryOnGmsOpen && Gui().genericMenuSystem->IsOpenForThisToolGUI(*this);
    if (!_boxOpened || menuHidesItem) {
        // An open menu sends the item down at once. A closing lid with a clip first gets
        // accessoryCloseTimeOffset seconds.
        const bool due =
            menuHidesItem || !HasBoxClip(kCloseClip) || Time::Now() - _timeClosed > accessoryCloseTimeOffset;
        // With hideAccessoryOnGmsOpen off, the item does not sink, even when the box is shut.
        if (!hideAccessoryOnGmsOpen || !due) return;
        const float step = Game::deltaTime * (kSinkPace + _uniqueRandom);
        _accessoryAnimationTime = MoveTowards(_accessoryAnimationTime, 0.0f, step);
        return;
    }
    // Gives the lid time to open before the item comes through it.
    if (HasBoxClip(kOpenClip) && Time::Now() - _timeOpened <= accessoryAppearTimeOffset) return;
    const float duration = _curveManager->accessoryAppearCurve.Duration();
    _accessoryAnimationTime = MoveTowards(_accessoryAnimationTime, duration, Game::deltaTime);
    // Also when the item is up already: a box that kept it up while shut would not hear a press again.
    _animatingBoxOpening = false;
}

void ToolGUIAccessoryPlacer::PoseItem() {
    const Curve& curve = _curveManager->accessoryAppearCurve;
    const float risen = curve.Evaluate(_accessoryAnimationTime);
    const Node& start = *appearStartTransform;
    const Node& end = *appearEndTransform;

    Node& node = _accessory->GetNode();
    // Unclamped, so a curve that passes 1 carries the item beyond its end: a value of 1.1
    // overshoots by a tenth of the way.
    node.SetPosition(LerpUnclamped(start.Position(), end.Position(), risen));
    node.SetRotation(LerpUnclamped(start.Rotation(), end.Rotation(), risen));
    // In the world: the icons are scaled, at rest and as they grow in and shrink away, and the item goes with them.
    const Vec3 scale = LerpUnclamped(start.WorldScale(), end.WorldScale(), risen);
    node.SetLocalScale(accessoriesParentTransform->VectorToLocal(scale) * _accessory->scaleMultiplierInsideBox);

    // The collider is fitted once per item, at the top of its rise. The time is tested first, so
    // the flag is not set while the item is still moving.
    if (_accessoryAnimationTime < curve.Duration() || std::exchange(_adjustedCollider, true)) return;
    if (adaptativeCollider) FitCollider();
}

void ToolGUIAccessoryPlacer::FitCollider() {
    auto* sphere = dynamic_cast<SphereCollider*>(collider);
    const auto* box = dynamic_cast<const BoxCollider*>(_accessory->collider);
    // Works only with a sphere on this icon and a box on the item; other pairs are left as they
    // are.
    if (!sphere || !box) return;
    const Node& item = _accessory->GetNode();
    const float top = item.PointToWorld(box->center).y + box->size.y * item.WorldScale().y / 2;
    // Brings the top of the sphere level with the top of the item. At scale 1, with the item's top
    // at 2.5, the icon at 1.0 and a radius of 0.5, the centre goes to 1.0, and 1.0 + 1.0 + 0.5 is
    // 2.5 again.
    sphere->center.y = top - GetNode().Position().y - sphere->radius;
}

void ToolGUIAccessoryPlacer::PulseBox() {
    Vec3 pulse(1.0f);
    if (_gmsPulseTime < 1.0f) {
        const auto& curve = _gmsOpens ? _curveManager->toolGuiGmsOpenCurve : _curveManager->toolGuiGmsCloseCurve;
        _gmsPulseTime = std::min(_gmsPulseTime + Time::Delta() / curve.Duration(), curve.Duration());
        pulse = curve.Evaluate(_gmsPulseTime);
    }
    // Covers a share of the remaining distance in each frame, so the squash starts fast and
    // settles softly. At 1/64 of a second the share is 0.25, and a press goes 0, 0.25, 0.4375.
    _pressingBoxTime = Lerp(_pressingBoxTime, _pressingBox ? 1.0f : 0.0f, Time::Delta() * kSquashRate);
    const Vec3 squash = Lerp(Vec3(1.0f), kSquash, _pressingBoxTime);
    // Starts from the scale saved in Setup, so neither effect builds up from frame to frame. A
    // full press makes the box 5% wider and 10% lower.
    boxAnimationTransform->SetLocalScale(_initAnimationTransformScale * pulse * squash);
}
