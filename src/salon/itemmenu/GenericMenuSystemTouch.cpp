// What the item menu's finger does: scroll, tap an entry, pull it out or hold it. Distances are in fractions of the
// screen.
#include "core/game/Game.h"
#include "core/touch/STTouch.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/tools/ToolGUI.h"

namespace {

// Each axis is a fraction of its own side, so on a screen of 2000 by 1000 pixels the reach is 160
// across but 80 up or down.
constexpr float kHitRadius = 0.08f;
constexpr float kScrollThreshold = 0.025f;
constexpr float kScrollThresholdOnEntry = 0.045f;
constexpr float kScrollThresholdWhilePulling = 0.1f;
constexpr float kPullBias = 0.03f;
constexpr float kPullReach = 0.1f;
constexpr float kMaxPullOffset = 0.05f;
constexpr float kPullToTake = 0.05f;

Vec2 LastStep(const STTouch& touch) {
    return (touch.Position - touch.PrevPosition) / Screen::Size();
}

}  // namespace

bool GenericMenuSystemUI::IsInterestedInTouch(const STTouch& touch, bool includeToolGuiCollider) const {
    const Ray ray = touch.ToRay();
    // The panel's bounds count only while it is active, so once the menu has finished closing,
    // only the icon's collider can still claim a touch.
    if (baseTransform->ActiveSelf() && backgroundMeshRenderer->WorldBounds().Raycast(ray)) return true;
    return includeToolGuiCollider && _currentToolGUI &&
           _currentToolGUI->collider->Raycast(ray, ToolGUI::kTouchRayLength);
}

GenericMenuSystemObject* GenericMenuSystemUI::TouchToContentObject(const STTouch& touch) const {
    const Vec2 finger = touch.Position / Screen::Size();
    GenericMenuSystemObject* nearest = nullptr;
    // Starting at the hit radius rules out entries at 0.08 or beyond, and of two equally near the
    // earlier one wins.
    float nearestDistance = kHitRadius;
    for (const GenericMenuSystemSectionInstance& section : _sectionInstances) {
        for (GenericMenuSystemObject* entry : section.sectionObjects) {
            const float distance = Distance(finger, Vec2(_camera->WorldToViewport(entry->GetNode().Position())));
            if (distance >= nearestDistance) continue;
            nearest = entry;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void GenericMenuSystemUI::TouchStart(STTouch& touch) {
    // Does nothing unless the menu is fully closed, so a touch during the closing does not bring
    // it back.
    Open();
    _touch = &touch;
    _scroller.Catch();
    _touchedObject = TouchToContentObject(touch);
}

void GenericMenuSystemUI::TouchUpdate(STTouch& touch) {
    if (!HasThisTouch(touch) || !_settings) return;

    const Vec2 travel = (touch.Position - touch.StartPosition) / Screen::Size();
    // Only TouchStart picks an entry, so once scrolling has let go of it this touch can no longer
    // tap, hold or pull one.
    if (_scroller.IsScrolling() || StartsScrolling(travel)) {
        EndTouchedMenuSystemObject();
        _scroller.Drag(_settings->scrollType, LastStep(touch));
        return;
    }
    if (!_touchedObject || !_currentToolGUI || !_isOpen) return;
    // The pull is asked first, so the drag offset is still updated in the frame in which the hold
    // runs out.
    if (PullTouchedEntry(travel) || HoldTouchedEntry()) TakeTouchedEntry(touch);
}

// A finger on an entry must go further, and further still when it seems to be pulling the entry across the grain.
bool GenericMenuSystemUI::StartsScrolling(Vec2 travel) const {
    const auto exceeds = [this](float along, float across) {
        if (!_touchedObject) return std::abs(along) > kScrollThreshold;
        // The bias makes one sideways direction count as a pull sooner. In a vertical menu a
        // travel of (0.04, 0.06) gives 0.07 against 0.06, a pull, and 0.06 stays short of 0.1.
        // With (-0.04, 0.06) it is 0.01 against 0.06, so 0.045 applies and the menu scrolls.
        const bool pulling = std::abs(across + kPullBias) > std::abs(along);
        return std::abs(along) > (pulling ? kScrollThresholdWhilePulling : kScrollThresholdOnEntry);
    };
    switch (_settings->scrollType) {
        case ItemSelectionScrollType::Horizontal: return exceeds(travel.x, travel.y);
        case ItemSelectionScrollType::Vertical: return exceeds(travel.y, travel.x);
        // No extra allowance for a finger on an entry here: scrolling starts before a pull can
        // reach kPullToTake.
        case ItemSelectionScrollType::Free: return std::max(std::abs(travel.x), std::abs(travel.y)) > kScrollThreshold;
        case ItemSelectionScrollType::None: break;
    }
    return false;
}

bool GenericMenuSystemUI::PullTouchedEntry(Vec2 travel) {
    if (!_settings->canDragObjects || !_touchedObject->canBeDragged) return false;
    const float distance = Length(travel);
    // The entry lags further behind the longer the pull: a travel of 0.02 moves it 0.02 * 0.8 =
    // 0.016, and one of 0.04 only 0.04 * 0.6 = 0.024.
    const Vec2 offset = ClampLength(travel * Lerp(1.0f, 0.0f, distance / kPullReach), kMaxPullOffset);
    // The sign of x turns because left is the larger x in the world.
    _touchedObject->dragOffset = {-offset.x, offset.y};
    return distance > kPullToTake;
}

bool GenericMenuSystemUI::HoldTouchedEntry() {
    if (!_settings->canCallObjectsByTouchTimer || !_touchedObject->canSelectOnHold) return false;
    // Adds up over the updates of one touch and goes back to zero in EndTouchedMenuSystemObject.
    _touchedObjectTime += Game::clampedDeltaTime;
    return _touchedObjectTime >= objectTouchTimer;
}

void GenericMenuSystemUI::TakeTouchedEntry(STTouch& touch) {
    GenericMenuSystemObject& entry = *_touchedObject;
    const GMSIndex index = entry.gmsIndex;
    const bool valid = IsValidGMSIndex(index);
    // Worked out before the icon is called, since its answer may change the menu. An index that no
    // longer fits the content skips the call, and the entry's own closeOnSelect is then not asked.
    const bool closes = _settings->closeOnContentDragSelect && (!valid || entry.closeOnSelect);
    if (valid) {
        if (_settings->hideObjectOnCall && entry.hideObjectOnCall) entry.isBeingDraggedOut = true;
        MarkAsUsed(entry);
        _currentToolGUI->CallMenuSystemContentIndexByDrag(index.section, index.position, &touch);
    }
    if (closes) Close(true);
    // With false, the finger that still rests on the entry does not count as a tap as well. It
    // also clears _touch, so later updates of this finger are ignored.
    TouchEnd(touch, false);
}

void GenericMenuSystemUI::TouchEnd(STTouch& touch, bool callMenuSystemContentIndex) {
    if (!HasThisTouch(touch)) return;
    // Must be read before the scroller is released and the entry dropped. The finger has to lift
    // over the entry it came down on.
    const bool tapped = !_scroller.IsScrolling() && _touchedObject && _touchedObject == TouchToContentObject(touch);
    if (tapped && callMenuSystemContentIndex && _currentToolGUI) SelectTouchedEntry();

    _scroller.Release(LastStep(touch));
    EndTouchedMenuSystemObject();
    _touch = nullptr;
}

void GenericMenuSystemUI::SelectTouchedEntry() {
    // Index and closing rule are copied first, because the icon's answer may close the menu, and
    // that clears _touchedObject.
    const GMSIndex index = _touchedObject->gmsIndex;
    const bool closes = _touchedObject->closeOnSelect && _settings->closeOnContentSelect;
    MarkAsUsed(*_touchedObject);
    _currentToolGUI->CallMenuSystemContentIndex(index.section, index.position);
    if (closes) Close(true);
}

void GenericMenuSystemUI::EndTouchedMenuSystemObject() {
    _touchedObject = nullptr;
    _touchedObjectTime = 0.0f;
}
