#pragma once

#include "salon/set/Stairs.h"
#include "salon/stations/StationType.h"
#include "salon/tools/ToolGUI.h"

// The icon of a place that is only a staircase. A finger lifted on the stairs leads to the other floor.
class ToolGUIStairs : public ToolGUI {
public:
    void Setup() override;
    void Tick() override;
    void Press(STTouch* touch) override;
    void Release(STTouch*) override {}
    void OnStationEnd() override;
    void OnSelectMultiStationToolBox(float) override {}
    void OnDeselectMultiStationToolBox(float) override {}

    MultiStationType stairsToStation = MultiStationType::None;
    Stairs::StairsLocation stairsLocation = Stairs::StairsLocation::None;

private:
    [[nodiscard]] bool CanClimb() const;
    // Whether the finger is on the stairs themselves, and not on anything drawn before them.
    [[nodiscard]] bool Reaches(const STTouch& touch) const;
    void Teleport() const;
    void LetGo();

    Stairs* _stairs = nullptr;
};
