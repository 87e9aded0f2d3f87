#pragma once

#include "core/touch/SimplyTouch.h"
class AccessoryManager;
class Game;
class GenericMenuSystemUI;
class MultiStationToolBoxGUI;
class StationCategoryPanel;
class StationDragging;
class StationManager;

// Follows one finger for the station manager. A press may be offered to the item menu, an icon, the shelf, a box and
// the strip all at once; what the finger does next decides between them. One that is pulled up from an icon goes on to
// the tool.
class StationTouchRouter {
public:
    explicit StationTouchRouter(Game& game);

    void OnTouch(TouchList& touches);

    void SetWaitingToPassTouch(bool waiting) { _waitingToDecideIfPressOnStationIsDraggedToScreen = waiting; }
    void UpdateWaitToPassTouchToTool(STTouch* touch);
    void DropTouch();

private:
    struct IconPress {
        bool hit = false;
        bool decreaseSensitivityToStartDrag = false;
    };

    void Hold(STTouch* touch);
    void FollowWithShelf(STTouch* touch);
    void Lift(STTouch* touch);

    void Press(STTouch* touch);
    IconPress PressIcon(STTouch* touch);
    void PressShelfHandle(STTouch* touch);
    void PressBox(STTouch* touch);
    void Claim(STTouch* touch);

    [[nodiscard]] bool ShelfMayMove() const;
    void CloseMenu();

    Game& _game;
    StationManager& _stations;
    StationDragging& _strip;
    AccessoryManager& _accessoryManager;
    StationCategoryPanel& _categoryPanel;
    GenericMenuSystemUI& _genericMenuSystem;

    STTouch* _touch = nullptr;
    MultiStationToolBoxGUI* _touchedToolBoxGUI = nullptr;
    bool _waitingToDecideIfPressOnStationIsDraggedToScreen = false;
    bool _canEndTouchOnMultiStationBox = false;
};
