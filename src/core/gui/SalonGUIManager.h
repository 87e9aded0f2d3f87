#pragma once

#include "core/gui/GUIManager.h"

class DotManager;
class GenericMenuSystemUI;
class StationCategoryPanel;

// The salon's back button, and the way to its dots, shelf and item menu.
class SalonGUIManager : public GUIManager {
public:
    void OnTouch(TouchList& touches) override;

    void ShowGui();
    void ShowMovingDot();
    void ShowDots();
    void SetGUIVisibility(bool visible);

    UiAnimationCurveButton* backButton = nullptr;
    DotManager* dots = nullptr;
    StationCategoryPanel* stationCategoryPanel = nullptr;
    GenericMenuSystemUI* genericMenuSystem = nullptr;

protected:
    void OnButtonAction(UiButtonBase* button) override;

private:
    bool _animatingIntroToSalon = true;
};
