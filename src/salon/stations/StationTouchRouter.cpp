/*
 * Claims one finger when it is pressed and steers it until it lifts or goes on to the tool.
 * OnTouch sends a followed finger to Hold or Lift, and otherwise offers new presses to Press,
 * where several receivers may take the same finger. The strip's dragging state then settles
 * conflicts: once it drags, the menu closes, the shelf handle stops following and the hand-over to
 * the tool is called off. Both Lift and the hand-over finish in DropTouch, which makes room for
 * the next finger.
 */
#include "salon/stations/StationTouchRouter.h"

#include "accessories/AccessoryManager.h"
#include "core/game/Game.h"
#include "core/game/SalonEnterManager.h"
#include "core/gui/SalonGUIManager.h"
#include "engine/app/Screen.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/shelf/MultiStationToolBoxGUI.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/MultiStation.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/StationDragging.h"
#include "salon/tools/ToolGUI.h"
#include "salon/tools/ToolManager.h"

namespace {

// Both in fractions of the screen.
constexpr float kLongestBoxTap = 0.04f;
constexpr float kLowestHandOverPress = 0.3f;

}  // namespace

// The references are bound once, so the managers and GUI parts read here must exist before the
// router, and replacing `stationDragging` later would leave `_strip` dangling.
StationTouchRouter::StationTouchRouter(Game& game)
    : _game(game),
      _stations(*game.stationManager),
      _strip(*game.stationManager->stationDragging),
      _accessoryManager(*game.accessoryManager),
      _categoryPanel(*game.guiManager->stationCategoryPanel),
      _genericMenuSystem(*game.guiManager->genericMenuSystem) {}

void StationTouchRouter::OnTouch(TouchList& touches) {
    // A followed finger takes the whole call, so other presses wait. Whatever state is not Hold
    // counts as its end.
    if (_touch) {
        if (_touch->State == STTouchState::Hold) {
            Hold(_touch);
        } else {
            Lift(_touch);
        }
        return;
    }
    if (_accessoryManager.IsDraggingAccessory() || _categoryPanel.IsAutoClosing()) return;

    // Only one finger can be followed, so the first that is claimed ends the search.
    for (size_t i = 0; i < touches.size() && !_touch; ++i) {
        if (touches[i]->State == STTouchState::Press && !touches[i]->Used) Press(touches[i]);
    }
}

void StationTouchRouter::Press(STTouch* touch) {
    const bool onMenu = _genericMenuSystem.IsInterestedInTouch(*touch, false);
    if (onMenu) {
        _genericMenuSystem.TouchStart(*touch);
        Claim(touch);
    }
    // A press on the station's own collider does not count as one over an accessory, because the
    // second test is then skipped.
    const bool overAccessory =
        !_stations.station()->IsTouchingStationCollider(touch) && _accessoryManager.TouchOverAccessory(*touch);
    const bool draggingAccessory = _accessoryManager.IsDraggingAccessory();
    // The shelf handle and the strip are left out when the menu or an accessory has the press. The
    // box and the shelf's scrolling are still offered it.
    const bool mayPull = !onMenu && !overAccessory && !draggingAccessory;

    // The icon comes before the strip, which needs the icon's answer on drag sensitivity.
    const IconPress icon = onMenu ? IconPress() : PressIcon(touch);
    if (mayPull) PressShelfHandle(touch);
    PressBox(touch);

    if (_categoryPanel.IsInterestedInScrollTouch(touch)) {
        _categoryPanel.ScrollStart(touch);
        Claim(touch);
    } else if (mayPull && _strip.IsInterestedInTouch(touch) && _stations.activeMultiStation()->CanMove()) {
        _stations.OnTouchStart(touch, icon.decreaseSensitivityToStartDrag);
        Claim(touch);
    }

    if (!_touch || _strip.IsInterestedInTouchOnFarScreenSides(touch)) {
        if (!_genericMenuSystem.HasTouch()) CloseMenu();
        // A box at the very edge of a narrow window can still be tapped.
        _canEndTouchOnMultiStationBox = _touchedToolBoxGUI != nullptr;
        return;
    }
    _canEndTouchOnMultiStationBox = true;
    // On a screen 1000 high, a press at y 350 may be handed to the tool later, unless the menu has
    // it, and one at 250 may not.
    SetWaitingToPassTouch(!onMenu && touch->Position.y / float(Screen::Height()) > kLowestHandOverPress);
}

StationTouchRouter::IconPress StationTouchRouter::PressIcon(STTouch* touch) {
    Station& station = *_stations.station();
    IconPress press;
    press.hit = station.SelectToolFromTouchRay(touch->ToRay(), touch, press.decreaseSensitivityToStartDrag);
    if (!press.hit) return press;

    Claim(touch);
    const ToolGUI* icon = station.selectedToolGUI;
    if (icon && icon->closesMenuSystemOnSelect && !icon->hasMenuSystem) CloseMenu();
    return press;
}

void StationTouchRouter::PressShelfHandle(STTouch* touch) {
    if (!_categoryPanel.IsInterestedInTouch(touch) || !ShelfMayMove()) return;
    if (!_stations.activeMultiStation()->CanOpenPanel()) return;
    _categoryPanel.DragToOpenCloseStart(touch);
    Claim(touch);
}

void StationTouchRouter::PressBox(STTouch* touch) {
    const MultiStation& place = *_stations.activeMultiStation();
    _touchedToolBoxGUI = place.IsInterestedInTouch(touch) ? place.GetToolBoxGUIOnTouch(touch) : nullptr;
    if (!_touchedToolBoxGUI) return;
    _touchedToolBoxGUI->OnTouchStart(touch);
    Claim(touch);
}

void StationTouchRouter::Claim(STTouch* touch) {
    _touch = touch;
    touch->Used = true;
}

void StationTouchRouter::Hold(STTouch* touch) {
    const bool onMenu = _genericMenuSystem.HasThisTouch(*touch);
    if (onMenu) _genericMenuSystem.TouchUpdate(*touch);
    if (_strip.IsDragging()) CloseMenu();
    if (!onMenu) FollowWithShelf(touch);

    if (_touchedToolBoxGUI) _touchedToolBoxGUI->OnTouchUpdate(touch);
    _stations.OnTouchUpdate(touch);
    // Checked after the stations' update, so a strip drag that is under way by then cancels the
    // wait. The call may clear `_touch`, hence the use of the parameter below.
    if (_waitingToDecideIfPressOnStationIsDraggedToScreen && !onMenu) UpdateWaitToPassTouchToTool(touch);

    // Each axis is measured against its own side of the screen: on 1000 by 2000, a move of 30
    // across and 60 up gives about 0.042, which is over the limit. Moving back does not restore
    // the tap.
    if (Length((touch->Position - touch->StartPosition) / Screen::Size()) > kLongestBoxTap) {
        _canEndTouchOnMultiStationBox = false;
    }
}

void StationTouchRouter::FollowWithShelf(STTouch* touch) {
    if (_categoryPanel.IsDraggingToOpenClose() && !_accessoryManager.IsDraggingAccessory() && ShelfMayMove()) {
        _categoryPanel.DragToOpenCloseUpdate(touch);
        CloseMenu();
    }
    if (_categoryPanel.IsScrolling()) {
        _categoryPanel.ScrollUpdate(touch);
        CloseMenu();
    }
}

void StationTouchRouter::Lift(STTouch* touch) {
    if (_genericMenuSystem.HasThisTouch(*touch)) {
        _genericMenuSystem.TouchEnd(*touch, true);
    } else {
        _stations.station()->ReleaseToolFromTouchRay(touch->ToRay(), touch);
        if (_categoryPanel.IsDraggingToOpenClose()) _categoryPanel.DragToOpenCloseEnd(touch);
    }
    if (_categoryPanel.IsScrolling()) _categoryPanel.ScrollEnd(touch);
    if (_strip.IsDragging()) _categoryPanel.Close();
    if (_canEndTouchOnMultiStationBox && _touchedToolBoxGUI) _touchedToolBoxGUI->OnTouchEnd(touch);
    if (_accessoryManager.IsTouchingPlacer()) _accessoryManager.EndTouchingPlacer();
    _stations.OnTouchEnd(touch);
    DropTouch();
}

void StationTouchRouter::UpdateWaitToPassTouchToTool(STTouch* touch) {
    if (_strip.IsDragging()) {
        SetWaitingToPassTouch(false);
        return;
    }
    if (touch->Position.y <= _strip.minScreenYForOutOfDraggingArea) return;

    _game.toolManager->PassTouchFromStation(touch);
    if (_categoryPanel.IsDraggingToOpenClose()) _categoryPanel.DragToOpenCloseEnd(touch);
    // OnTouch takes up only unused fingers in their Press state, so one that is handed over while
    // held is not claimed again.
    DropTouch();
}

void StationTouchRouter::DropTouch() {
    _touch = nullptr;
    _touchedToolBoxGUI = nullptr;
    SetWaitingToPassTouch(false);
    _strip.DropTouch();
}

bool StationTouchRouter::ShelfMayMove() const {
    // Asked at the press and again on each Hold, so a drag of the shelf stalls as soon as one of
    // these begins.
    return !_accessoryManager.IsTouchingPlacer() && !_strip.IsDragging() && !_game.salonEnterManager->IsEnteringSalon();
}

void StationTouchRouter::CloseMenu() {
    if (_genericMenuSystem.IsOpen()) _genericMenuSystem.Close(true);
}
